/*
 * Compares the cost of turning one dice roll push into a record with the cost of expat merely
 * scanning the same bytes. Both benchmarks open a stream once and then feed it the same stanza
 * over and over. A collecting reporter gathers the CPU time of each round by benchmark name, and
 * the medians of the rounds are returned in microseconds.
 */
#include <benchmark/benchmark.h>
#include <expat.h>

#include <algorithm>
#include <map>
#include <vector>

#include "protocol/table/roll_tasks.h"
#include "tests/bench/measurements.h"
#include "xmpp/stream_reader.h"

namespace bench {
namespace {

// The root element is left open on purpose: every stanza that follows is its child, so one parser
// can read any number of them.
constexpr std::string_view kHeader =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>";
constexpr std::string_view kRoll =
    "<iq type='set' id='push417' from='table7@game.lorba.test' "
    "to='900150983cd24fb0d6963f7d28e17f72@guest.lorba.test/Vyn'>"
    "<query xmlns='vyn:iq:dicerollupdate'><dice_roll>4</dice_roll><sixcount>0</sixcount>"
    "<current_player>meera@bot.lorba.test</current_player><newposition>7</newposition><leader>meera@bot.lorba.test</"
    "leader>"
    "<betting_detail><playerwon>ravi@bot.lorba.test</playerwon><betreward>50</betreward><potsub>50</potsub></"
    "betting_detail>"
    "<ladderclimb_detail><newposition>32</newposition><playeradd>100</playeradd><potsub>100</potsub></"
    "ladderclimb_detail>"
    "</query></iq>";

void bytesToRecord(benchmark::State& state) {
  xmpp::StreamReader reader;
  reader.feed(kHeader);
  VYN_Tasks::DiceNumberListenerTask listener;
  // Throws if the push does not complete a stanza at once, so an empty result cannot pass for a
  // fast one.
  for (auto _ : state) benchmark::DoNotOptimize(listener.ExtractFromPacket(reader.feed(kRoll).at(0).element));
}
BENCHMARK(bytesToRecord);

void bareExpat(benchmark::State& state) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat(XML_ParserCreate("UTF-8"), XML_ParserFree);
  // Empty handlers still make expat report each tag and text, so the baseline includes the cost of
  // the calls.
  XML_SetElementHandler(
      expat.get(), [](void*, const char*, const char**) {}, [](void*, const char*) {});
  XML_SetCharacterDataHandler(expat.get(), [](void*, const char*, int) {});
  XML_Parse(expat.get(), kHeader.data(), kHeader.size(), XML_FALSE);
  // Not marked as final, since a finished parser would refuse the next round's bytes.
  for (auto _ : state) benchmark::DoNotOptimize(XML_Parse(expat.get(), kRoll.data(), kRoll.size(), XML_FALSE));
}
BENCHMARK(bareExpat);

struct Collector : benchmark::BenchmarkReporter {
  // Returning false here would keep the benchmarks from running.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    // The times come in nanoseconds, the library's default unit: 4500 becomes 4.5.
    for (const Run& run : runs) microseconds[run.benchmark_name()].push_back(run.GetAdjustedCPUTime() / 1000);
  }
  std::map<std::string, std::vector<double>> microseconds;
};

double median(std::vector<double> values) {
  // Index 2 of five rounds; nth_element puts the right value there without sorting the rest.
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

Parsing measureParsing() {
  // Side by side in rounds, so that a change in the machine's pace falls on both; each side's median round counts.
  constexpr int kRounds = 5;
  Collector collector;
  for (int round = 0; round < kRounds; ++round) benchmark::RunSpecifiedBenchmarks(&collector);
  return {median(collector.microseconds.at("bytesToRecord")), median(collector.microseconds.at("bareExpat"))};
}

}  // namespace bench
