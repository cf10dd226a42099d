#include "kit/win/error_sys.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "kit/core/report_time.h"
#include "kit/win/handles.h"
#include "runtime/module.h"

namespace velmo {

namespace {

constexpr int kReportId = 100;
constexpr int kQuitId = IDOK;
constexpr int kOpenLogId = 101;
constexpr char kLogName[] = "Error.log";

// A small in-memory dialog template: a read-only report and two buttons.
class TemplateBuilder {
 public:
  void Header(DWORD style, WORD items, short cx, short cy, const wchar_t* title) {
    Dword(style);
    Dword(0);
    Word(items);
    Word(0), Word(0), Word(cx), Word(cy);
    Word(0), Word(0);
    Text(title);
    Word(8);
    Text(L"MS Sans Serif");
  }
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atom,
            const wchar_t* title) {
    while (bytes_.size() % 4) bytes_.push_back(0);
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Word(x), Word(y), Word(cx), Word(cy), Word(id);
    Word(0xFFFF), Word(atom);
    Text(title);
    Word(0);
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  void Word(WORD w) {
    bytes_.push_back(static_cast<unsigned char>(w & 0xFF));
    bytes_.push_back(static_cast<unsigned char>(w >> 8));
  }
  void Dword(DWORD d) {
    Word(static_cast<WORD>(d & 0xFFFF));
    Word(static_cast<WORD>(d >> 16));
  }
  void Text(const wchar_t* text) {
    for (; *text; ++text) Word(static_cast<WORD>(*text));
    Word(0);
  }
  std::vector<unsigned char> bytes_;
};

std::string ProgramPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

std::string LogPath() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  std::string path = folder;
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path + kLogName;
}

// A log that cannot be written (read-only folder, file locked) is passed over quietly:
// the report is still shown and the program still ends with exit code 1.
void WriteLog(const std::string& report) {
  const File file(CreateFileA(kLogName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  DWORD written = 0;
  WriteFile(file.Get(), report.data(), static_cast<DWORD>(report.size()), &written, nullptr);
}

// Set from the first error on: a further one waits for the report shown and opens no other.
bool reporting = false;
HWND shownReport = nullptr;

// The shell is loaded only when the log is to be opened: linked in, its libraries would be
// loaded at every start of the program for a button that is seldom pressed.
// Kept loaded once loaded, since the shell may go on working for the call after it returns.
void OpenLog(HWND owner) {
  static const Module shell(LoadLibraryA("shell32.dll"));
  if (!shell) return;
  if (const auto open = Entry<decltype(&ShellExecuteA)>(shell.Get(), "ShellExecuteA")) {
    open(owner, "open", LogPath().c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

INT_PTR CALLBACK ReportProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      shownReport = hwnd;
      SetDlgItemTextA(hwnd, kReportId, reinterpret_cast<const char*>(lParam));
      SetFocus(GetDlgItem(hwnd, kQuitId));
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kQuitId:
        case IDCANCEL:
          EndDialog(hwnd, 1);
          return TRUE;
        case kOpenLogId:
          OpenLog(hwnd);
          return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// An error raised while the report is shown (a paint of the disabled owner, say): only the
// report's own messages are handled until the user quits it, so nothing fails again meanwhile.
[[noreturn]] void AwaitShownReport() {
  MSG msg;
  while (shownReport && IsWindowVisible(shownReport) && GetMessageA(&msg, shownReport, 0, 0) > 0) {
    if (!IsDialogMessageA(shownReport, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  ExitProcess(1);
}

[[noreturn]] void ShowAndQuit(const Error& error) {
  if (reporting) AwaitShownReport();
  reporting = true;
  const std::string report = ErrorReport(error, ProgramPath());
  WriteLog(report);
  TemplateBuilder t;
  t.Header(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_VISIBLE,
           3, 300, 150, L"velmo - Error");
  t.Item(ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 6,
         288, 116, kReportId, 0x0081, L"");
  t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 176, 128, 56, 14, kQuitId, 0x0080, L"&Quit");
  t.Item(BS_PUSHBUTTON | WS_TABSTOP, 238, 128, 56, 14, kOpenLogId, 0x0080, L"Open &log");
  // Owned by the program's active window, which the modal loop disables: the program takes no
  // input that could carry on past the error or raise another.
  DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.Get(), GetActiveWindow(), ReportProc,
                          reinterpret_cast<LPARAM>(report.c_str()));
  ExitProcess(1);
}

}  // namespace

std::string ErrorReport(const Error& error, const std::string& programPath) {
  const std::string when = ReportTime(std::time(nullptr));
  std::string report;
  report += "Application\r\n===========\r\n";
  report += "   Path and name: " + programPath + "\r\n";
  report += "   Time: " + when + "\r\n\r\n";
  report += "Error information\r\n=================\r\n";
  report += error.DescriptionLine() + "\r\n";
  report += "   Subsystem: " + error.Subsystem() + "\r\n";
  report += "   Sub-code: " + std::to_string(error.SubCode()) + "\r\n";
  report += std::string("   Severity: ") +
            (error.GetSeverity() == Severity::kError ? "error" : "warning") + "\r\n";
  report += std::string("   Defaultable: ") + (error.CanDefault() ? "yes" : "no") +
            ", retryable: " + (error.CanRetry() ? "yes" : "no") + "\r\n";
  return report;
}

void ErrorSys() {
  SetErrorHandler([](const Error& error) { ShowAndQuit(error); });
}

void TK_GT() {}

}  // namespace velmo
