// The kit's error handler seen from outside: a test build of velmo whose button action fails
// runs as a process of its own, and its windows are read as another program would read them.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/win/driver.h"

namespace velmo::test {
namespace {

constexpr char kErrorTitle[] = "velmo - Error";

std::filesystem::path TestProgram(const char* name) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  return std::filesystem::path(self).parent_path() / name;
}

// The shown top-level windows of a process with this title.
std::vector<HWND> WindowsTitled(DWORD pid, const char* title) {
  struct Search {
    DWORD pid;
    std::string title;
    std::vector<HWND> found;
  } search{pid, title, {}};
  EnumWindows(
      [](HWND hwnd, LPARAM lParam) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(lParam);
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        char text[256] = {};
        GetWindowTextA(hwnd, text, sizeof text);
        if (owner == s.pid && IsWindowVisible(hwnd) && s.title == text) s.found.push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForWindow(DWORD pid, const char* title) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        const auto windows = WindowsTitled(pid, title);
        found = windows.empty() ? nullptr : windows.front();
        return found != nullptr;
      },
      title);
  return found;
}

// The program in a folder of its own, for its Error.log; ended if the test leaves it running.
class Program {
 public:
  explicit Program(const char* name) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::filesystem::path(temp) / ("velmo-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder_);
    // Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) on "\"" + string.
    std::string command = "\"";
    command += TestProgram(name).string();
    command += '"';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder_.string().c_str(), &startup, &info_)) {
      throw std::runtime_error("cannot start " + command);
    }
    CloseHandle(info_.hThread);
  }
  ~Program() {
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(info_.hProcess, 99);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hProcess);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  DWORD Pid() const { return info_.dwProcessId; }
  // The exit code once the program has ended within the limit, or -1.
  long ExitCode(DWORD limitMs) const {
    if (WaitForSingleObject(info_.hProcess, limitMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return static_cast<long>(code);
  }
  std::string Log() const {
    std::ifstream log(folder_ / "Error.log", std::ios::binary);
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path folder_;
  PROCESS_INFORMATION info_{};
};

// "Añadir" fails; while its error is shown, the browse's paint fails a second time.
TEST(ErrorSys, TheErrorWindowIsOwnedModalAndOpensOnce) {
  const HANDLE secondError = CreateEventA(nullptr, TRUE, FALSE, "velmo.test.second-error");
  ASSERT_NE(secondError, nullptr);
  Program program("velmo_failing_action.exe");
  const HWND prueba = WaitForWindow(program.Pid(), "Prueba");
  WaitFor([&] { return GetForegroundWindow() == prueba; }, "\"Prueba\" in the foreground");
  // The focus starts on the browse; Tab reaches the button while the fields are disabled.
  PressKey(VK_TAB);
  PressKey(VK_RETURN);

  const HWND error = WaitForWindow(program.Pid(), kErrorTitle);
  ASSERT_EQ(WaitForSingleObject(secondError, 5000), WAIT_OBJECT_0) << "the second error is raised";
  CloseHandle(secondError);
  // Answered only once the program waits for messages again, after the second error.
  DWORD_PTR ignored = 0;
  ASSERT_NE(SendMessageTimeoutA(error, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored), 0);

  EXPECT_EQ(WindowsTitled(program.Pid(), kErrorTitle).size(), 1u)
      << "a second error while one is shown opens no other window";
  EXPECT_EQ(GetWindow(error, GW_OWNER), prueba) << "the error window belongs to \"Prueba\"";
  EXPECT_FALSE(IsWindowEnabled(prueba)) << "\"Prueba\" takes no input while the error is shown";
  EXPECT_NE(program.Log().find("Error Test/1  Test failure: the button's action"),
            std::string::npos)
      << "the log holds the error the window shows: " << program.Log();

  // "&Quit" has the focus.
  PressKey(VK_RETURN);
  EXPECT_EQ(program.ExitCode(5000), 1) << "quitting ends the program with exit code 1";
}

}  // namespace
}  // namespace velmo::test
