/*
 * Starts the built program as a separate process and judges it by its exit code, its two output
 * streams and the files it leaves. runProgram does this through the shell, in the writable folder
 * that the tests share, so a run overwrites the script and output files of the one before. The
 * library test reads symbol tables instead, and the last test runs a practice server in this
 * process for the program to join.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstring>
#include <set>

#include "base/clock.h"
#include "base/files.h"
#include "engine/files.h"
#include "engine/image.h"
#include "host/game.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

struct Outcome {
  int exitCode;
  std::string out;
  std::string errors;
};

// Runs the program in the writable folder, without a display. `input` is both its standard input and the file "script".
// `environment` holds further NAME=VALUE words for the program.
Outcome runProgram(const std::string& arguments, const std::string& input = "", const std::string& environment = "") {
  const std::string folder = engine::files::writablePath();
  EXPECT_TRUE(base::writeFileAtomically(folder + "script", input));
  // The paths reach the shell as variables and are expanded inside quotes, so spaces in them do no
  // harm. The arguments are pasted in as they are, and the shell splits them into words.
  setenv("FOLDER", folder.c_str(), 1);
  setenv("PROGRAM", (host::builtAssets().parent_path() / "bin/lorba").c_str(), 1);
  const std::string command =
      R"(cd "$FOLDER" && XDG_DATA_HOME="$FOLDER" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER )" + environment +
      R"( "$PROGRAM" )" + arguments + " <script >out 2>errors";
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), base::readFile(folder + "out").value(), base::readFile(folder + "errors").value()};
}

TEST(Program, WhatKeepsItFromStartingIsOneLineAndExitCode2) {
  const std::pair<const char*, const char*> kCases[] = {{"--nonsense", "--nonsense"},
                                                        {"", "no display"},
                                                        {"--headless --data /proc/lorba", "data folder"},
                                                        {"--headless --script script", "script:2: jump"}};
  for (const auto& [arguments, complaint] : kCases) {
    // The script is the same for each case, but only the last one names it; its second line is no
    // command, hence script:2.
    const Outcome outcome = runProgram(arguments, "wait 1\njump\n");
    EXPECT_EQ(outcome.exitCode, 2) << arguments;
    EXPECT_THAT(outcome.errors, AllOf(HasSubstr(complaint), ContainsRegex("^lorba: [^\n]*\n$")));
  }
}

TEST(Program, AFailedCommandEndsAScriptFileWithItsLineAndTheVisibleTexts) {
  const Outcome outcome =
      runProgram("--headless --speed 1000 --script script", "see \"LOGIN AS GUEST\"\nsee \"nothing\" 1\ntree\n");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_THAT(outcome.errors, ContainsRegex("script:2: see \"nothing\" 1: .*\"LOGIN AS GUEST\""));
  EXPECT_EQ(outcome.out, "");
}

TEST(Program, StandardInputIsAnsweredLineByLine) {
  // Unlike in a script file, a failed command does not end the run: jump gets a fail line and the
  // next tree is still answered. The tree after quit gets no answer, so the output ends with
  // quit's ok.
  const Outcome outcome = runProgram("--headless --speed 1000 --size 360x780 --script -",
                                     "see \"LOGIN AS GUEST\"\njump\ntree\nshot login.png\nstats\nquit\ntree");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_THAT(outcome.out,
              ContainsRegex("^ok\nfail: [^\n]*\nSprite main_menu/VynLorba_mainmenu_bg.png \\[0 0 640 1387\\]\n"
                            ".*Label \"LOGIN AS GUEST\" .*ok\nok\n\\{.*\"missing_assets\":\\[\\].*\\}\nok\nok\n$"));
  EXPECT_EQ(engine::Image::load(engine::files::writablePath() + "login.png").value().height, 780);
}

// The sound library and its codecs are many libraries, which a game that opens no sound device does without.
TEST(Program, StartsWithoutTheSoundLibraries) {
  // LD_DEBUG=files makes the dynamic loader report the libraries it loads on standard error.
  // Finding SDL2 there proves that the report works, without which the absent mixer would prove
  // nothing.
  const Outcome outcome = runProgram("--headless --script script", "wait 1\n", "LD_DEBUG=files");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_THAT(outcome.errors, HasSubstr("file=libSDL2-2.0.so.0"));
  EXPECT_THAT(outcome.errors, testing::Not(HasSubstr("SDL2_mixer")));
}

// The dynamic names that a library defines, as `nm` lists them.
std::set<std::string> exportedNames(const std::filesystem::path& library) {
  setenv("LIBRARY", library.c_str(), 1);
  // The posix format puts the name first on a line, so the loop below cuts each line at its first
  // space.
  const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(R"(nm -D --defined-only --format=posix "$LIBRARY")", "r"),
                                                      pclose);
  std::set<std::string> names;
  char line[4096];
  while (listing && std::fgets(line, sizeof line, listing.get())) names.insert(std::strtok(line, " "));
  return names;
}

TEST(Library, ShowsTheAppAllItsJavaEntriesAndNothingOfItsInside) {
  const std::filesystem::path folder = host::builtAssets().parent_path() / "lib";
  const std::set<std::string> shown = exportedNames(folder / "liblorba.so");
  const auto javaEntries = [](const std::set<std::string>& names) {
    std::set<std::string> entries;
    std::ranges::copy_if(names, std::inserter(entries, entries.end()),
                         [](auto& name) { return name.starts_with("Java_"); });
    return entries;
  };
  const std::set<std::string> all = exportedNames(folder / "liblorba_testing.so");
  // Two empty sets would be equal too, so the count is checked first.
  EXPECT_GT(javaEntries(all).size(), 20U);
  EXPECT_EQ(javaEntries(shown), javaEntries(all));
  EXPECT_TRUE(shown.contains("lorba_start"));
  EXPECT_FALSE(std::ranges::any_of(shown, [](const std::string& name) { return name.starts_with("_Z"); }));
}

TEST(Program, PlaysOnAServerInAnotherProcess) {
  base::Clock::runFreely();
  std::filesystem::remove_all(engine::files::writablePath() + "lorba");  // what the runs before left
  const server::PracticeServer server;
  const Outcome outcome =
      runProgram("--headless --speed 3 --script script --server 127.0.0.1:" + std::to_string(server.port()),
                 "see \"LOGIN AS GUEST\"\nwait 1\ntap picture:login_facebook\nsee \"10,\"\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  // An earlier run could have left this path, so the check counts only with the removal above.
  EXPECT_FALSE(std::filesystem::exists(engine::files::writablePath() + "lorba/practice-server"));
}

}  // namespace
