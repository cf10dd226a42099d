// The benchmark: the real program's dialog and the platform's floor for the same work, side by
// side in one process and one run, round by round in turn. It prints each figure's median and
// spread for both and their ratio; it asserts nothing about times.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "app/velmo.h"
#include "bench/counters.h"
#include "bench/input.h"
#include "bench/plain_dialog.h"
#include "bench/series.h"
#include "bench/startup.h"

namespace velmo::bench {
namespace {

constexpr int kBrowse = 90, kCode = 100, kQuantity = 140, kButton = 4050;
constexpr UINT kStartMessage = WM_APP + 1;
constexpr char kHelperClass[] = "velmo.bench";
// The two dialogs side by side, so that neither covers the other.
constexpr int kPlainLeft = 360;

struct Options {
  // A start varies by a tenth from one to the next, so a ratio of medians within a few hundredths
  // needs about a hundred of each; the in-process figures vary less.
  int rounds = 60;    // rounds of each in-process figure
  int keys = 20;      // typed characters per field and round
  int repaints = 20;  // repaints per round
  int starts = 100;   // starts of each program
  int passes = 10000;
};

struct Results {
  Series codeVelmo, codePlain, quantityVelmo, quantityPlain, paintVelmo, paintPlain;
  Series startVelmo, startPlain;
  int gdiBefore = 0, gdiAfter = 0, userBefore = 0, userAfter = 0;
  long rssBefore = 0, rssAfter = 0;
  double passMs = 0;
  std::string failure;
};

Options gOptions;
Results gResults;

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const int value = std::atoi(argv[i + 1]);
    if (value < 1) throw std::runtime_error(std::string("not a count: ") + argv[i + 1]);
    if (!std::strcmp(argv[i], "--rounds"))
      options.rounds = value;
    else if (!std::strcmp(argv[i], "--keys"))
      options.keys = value;
    else if (!std::strcmp(argv[i], "--repaints"))
      options.repaints = value;
    else if (!std::strcmp(argv[i], "--starts"))
      options.starts = value;
    else if (!std::strcmp(argv[i], "--passes"))
      options.passes = value;
    else
      throw std::runtime_error(std::string("unknown option ") + argv[i]);
  }
  return options;
}

// One typed character at a time, each followed by an untimed key that undoes its move, so
// that every character meets the same field. A round's figure is the median of its samples,
// so that a wake-up of some other process on the CPU does not make the whole round.
double TypingRound(HWND field, WORD key, WORD undo) {
  FocusOn(field);
  SendKey(key);
  Pump();
  SendKey(undo);
  Pump();
  Series round;
  for (int i = 0; i < gOptions.keys; ++i) {
    round.Add(TimeKey(key));
    SendKey(undo);
    Pump();
  }
  return round.Median();
}

// Each repaint timed until the thread is idle again, when Wine has handed the picture on to
// the X server, as for a typed character.
double RepaintRound(HWND window) {
  Pump();
  Series round;
  for (int i = 0; i < gOptions.repaints; ++i) {
    const double start = NowMs();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();
    round.Add(NowMs() - start);
  }
  return round.Median();
}

std::string Text(HWND hwnd) {
  char text[64] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

// The button opens the fields for a pass, the focus going to the code field; a field still
// open is left for the button first, so that its validation closes them.
void OpenFields(HWND dialog) {
  FocusOn(GetDlgItem(dialog, kButton));
  SendKey(VK_RETURN);
  Pump();
  if (GetFocus() != GetDlgItem(dialog, kCode))
    throw std::runtime_error("the button opened no field");
}

// A user's pass: open the fields, type in both, leave them, repaint the dialog.
void Pass(HWND dialog) {
  for (const WORD vk : {WORD{VK_RETURN}, WORD{VK_HOME}, WORD{'A'}, WORD{'1'}, WORD{VK_TAB},
                        WORD{'9'}, WORD{VK_TAB}}) {
    SendKey(vk);
    Pump();
  }
  RedrawWindow(dialog, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
}

void Passes(HWND dialog) {
  FocusOn(GetDlgItem(dialog, kButton));
  Pass(dialog);  // what the first pass makes is kept for good
  gResults.gdiBefore = LiveGdiObjects();
  gResults.userBefore = LiveUserObjects();
  gResults.rssBefore = ResidentKb();
  const double start = NowMs();
  for (int i = 0; i < gOptions.passes; ++i) Pass(dialog);
  gResults.passMs = (NowMs() - start) / gOptions.passes;
  gResults.rssAfter = ResidentKb();
  gResults.gdiAfter = LiveGdiObjects();
  gResults.userAfter = LiveUserObjects();
  const bool closed = !IsWindowEnabled(GetDlgItem(dialog, kCode)) &&
                      !IsWindowEnabled(GetDlgItem(dialog, kQuantity));
  if (!closed || Text(GetDlgItem(dialog, kCode)) != "A1            " ||
      Text(GetDlgItem(dialog, kQuantity)) != "      9") {
    throw std::runtime_error("a pass did not leave the fields as a user's pass does: \"" +
                             Text(GetDlgItem(dialog, kCode)) + "\", \"" +
                             Text(GetDlgItem(dialog, kQuantity)) + "\"");
  }
}

BOOL CALLBACK FindProgramDialog(HWND hwnd, LPARAM lParam) {
  if (!IsWindowVisible(hwnd) || Text(hwnd) != "Prueba") return TRUE;
  *reinterpret_cast<HWND*>(lParam) = hwnd;
  return FALSE;
}

void InDialog() {
  HWND velmo = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindProgramDialog, reinterpret_cast<LPARAM>(&velmo));
  if (!velmo) throw std::runtime_error("the dialog \"Prueba\" is not shown");
  SetWindowPos(velmo, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  PlainDialog plain(kPlainLeft, 0);
  if (!plain.hWnd()) throw std::runtime_error("the plain dialog cannot be made");
  Pump();
  for (int round = 0; round < gOptions.rounds; ++round) {
    OpenFields(velmo);
    gResults.codeVelmo.Add(TypingRound(GetDlgItem(velmo, kCode), 'A', VK_HOME));
    gResults.quantityVelmo.Add(TypingRound(GetDlgItem(velmo, kQuantity), '1', VK_HOME));
    gResults.codePlain.Add(TypingRound(plain.Item(kCode), 'A', VK_BACK));
    gResults.quantityPlain.Add(TypingRound(plain.Item(kQuantity), '1', VK_BACK));
    gResults.paintVelmo.Add(RepaintRound(GetDlgItem(velmo, kBrowse)));
    gResults.paintPlain.Add(RepaintRound(plain.Item(kBrowse)));
  }
  Passes(velmo);
  PostMessageA(velmo, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK HelperProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != kStartMessage) return DefWindowProcA(hwnd, msg, wParam, lParam);
  try {
    InDialog();
  } catch (const std::exception& e) {
    gResults.failure = e.what();
    HWND velmo = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindProgramDialog, reinterpret_cast<LPARAM>(&velmo));
    if (velmo) PostMessageA(velmo, WM_CLOSE, 0, 0);
  }
  return 0;
}

std::string Beside(const char* name) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path, length);
  return dir.substr(0, dir.find_last_of('\\') + 1) + name;
}

// Velmo first in one round, the floor first in the next.
void StartUps() {
  const std::string velmo = Beside("velmo.exe"), bare = Beside("velmo_bare_dialog.exe");
  for (int round = 0; round < gOptions.starts; ++round) {
    if (round % 2) gResults.startPlain.Add(TimeStart(bare));
    gResults.startVelmo.Add(TimeStart(velmo));
    if (round % 2 == 0) gResults.startPlain.Add(TimeStart(bare));
  }
}

int held = 0, goals = 0;

void Row(const char* figure, const Series& velmo, const Series& floor, const char* against,
         double goal) {
  const double ratio = velmo.Median() / floor.Median();
  ++goals;
  const bool ok = ratio <= goal;
  held += ok;
  std::printf("%-32s %7.3f [%.3f-%.3f]  %7.3f [%.3f-%.3f]  %5.2f  <= %.2f %s  (%s)\n", figure,
              velmo.Median(), velmo.Low(), velmo.High(), floor.Median(), floor.Low(), floor.High(),
              ratio, goal, ok ? "held" : "MISSED", against);
}

void Report() {
  std::printf(
      "velmo benchmark: %d rounds of %d typed characters and %d repaints, %d starts, %d "
      "passes\n",
      gOptions.rounds, gOptions.keys, gOptions.repaints, gOptions.starts, gOptions.passes);
  std::printf("%-32s %-23s  %-23s  %5s  goal\n", "figure (ms)", "velmo: median [middle half]",
              "floor: median [middle half]", "ratio");
  Row("typed character, code field", gResults.codeVelmo, gResults.codePlain,
      "a plain EDIT of the same template", 1.5);
  Row("typed character, quantity field", gResults.quantityVelmo, gResults.quantityPlain,
      "a plain EDIT of the same template", 1.5);
  Row("full repaint of the browse", gResults.paintVelmo, gResults.paintPlain,
      "a window of its size painting one BitBlt", 1.25);
  Row("start-up to the dialog painted", gResults.startVelmo, gResults.startPlain,
      "the template through a bare DialogBoxParamA", 1.05);
  const long growth = gResults.rssAfter - gResults.rssBefore;
  const bool flat = growth < 1024 && gResults.gdiAfter == gResults.gdiBefore &&
                    gResults.userAfter == gResults.userBefore;
  ++goals;
  held += flat;
  std::printf("%d passes (%.2f ms each): RSS %+ld kB, GDI %d -> %d, USER %d -> %d: %s\n",
              gOptions.passes, gResults.passMs, growth, gResults.gdiBefore, gResults.gdiAfter,
              gResults.userBefore, gResults.userAfter, flat ? "flat, held" : "GROWS, MISSED");
  std::printf("goals held: %d of %d\n", held, goals);
}

int Run(int argc, char** argv) {
  gOptions = Parse(argc, argv);
  WNDCLASSA wc{};
  wc.lpfnWndProc = HelperProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kHelperClass;
  RegisterClassA(&wc);
  const HWND helper = CreateWindowA(kHelperClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
  // Taken by the dialog's own loop once it runs.
  PostMessageA(helper, kStartMessage, 0, 0);
  velmo::MAIN();
  DestroyWindow(helper);
  if (!gResults.failure.empty()) throw std::runtime_error(gResults.failure);
  StartUps();
  Report();
  return 0;
}

}  // namespace
}  // namespace velmo::bench

int main(int argc, char** argv) {
  try {
    return velmo::bench::Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmo_bench: %s\n", e.what());
    return 1;
  }
}
