/*
 * Builds the texts that players read outside the game: a set of HTML pages keyed by path, and a
 * block of plain-text tips. Small helpers nest, with paragraphs and sections as the parts of a
 * page, and each returns a finished string. Prices, times and limits come mostly from the
 * constants that the rules and the tables use, so those figures follow a change there. Numbers
 * written out in the sentences do not, and must be kept in step by hand. Nothing is shared or kept
 * between calls.
 */
#include "server/web/pages.h"

#include <initializer_list>

#include "base/text.h"
#include "server/grouped.h"
#include "server/rules/bets.h"
#include "server/rules/board.h"
#include "server/tables/timing.h"

namespace server {
namespace {

using Texts = std::initializer_list<std::string>;

std::string figure(std::int64_t number) { return grouped(number); }

std::string paragraph(const std::string& text) { return "<p>" + text + "</p>\n"; }

// Headings and points go in as they stand, so they must already be valid HTML. The list refers to
// a temporary array that lasts only as long as the calling expression; use it here and do not
// store it.
std::string section(const std::string& heading, Texts points) {
  std::string html = "<h2>" + heading + "</h2>\n<ul>\n";
  for (const std::string& point : points) html += "<li>" + point + "</li>\n";
  return html + "</ul>\n";
}

std::string page(const std::string& title, Texts parts) {
  // The parts are joined with nothing between them, because paragraph() and section() end their
  // own lines.
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head>\n<body>\n" +
         base::join(parts, "") + "</body></html>\n";
}

std::string classicTutorial() {
  // The amounts hold for the public boot only, which is why the coins section names the boot in
  // its heading. The jackpot is a percentage of the pot here, while the endless page gives it as a
  // plain sum.
  constexpr Stakes stakes = classicStakes(kPublicBoot);
  return page(
      "How to play Classic",
      {paragraph("Everybody pays the boot into the pot. The first token on square 100 wins it, less a tenth "
                 "of one boot for the house."),
       section("Your turn", {"Tap the dice within " + figure(kTurnTime.count()) + " seconds.",
                             "A six rolls again, but a third six is cancelled.", "A roll past 100 does not move."}),
       section("Coins, at a boot of " + figure(stakes.boot),
               {"Ladder: the pot pays you " + figure(stakes.ladderClimb) + ".",
                "Snake: you pay the pot " + figure(stakes.snakeBite) + ".",
                "Goti peetna: each token that you land on pays you " + figure(stakes.gotiPeetna) + ".",
                "Jackpot: those who roll three equal dice in a row share " + figure(stakes.jackpot) + "% of the pot.",
                "Dice bet: pick 1 to 5 at betting time, for free. Whenever anyone rolls it, you get " +
                    figure(stakes.diceBetWin) + "."})});
}

std::string endlessTutorial() {
  constexpr Stakes stakes = kEndlessStakes;
  // Quotes what the smallest bet on a spot pays, so each price in the list stands beside the win
  // that it buys. A number's win depends on its square, so the page shows the range from square 1
  // to the last; the other kinds need no square.
  const auto oneUnitWins = [](Spot spot) { return figure(payout(spot, betUnit(spot.kind))); };
  return page("How to play Endless",
              {paragraph("After 100 a token starts over. The round lasts until a snake bites anyone."),
               section("Pay once, win every time",
                       {"Number, " + figure(betUnit(BetKind::Number)) + ": wins " + oneUnitWins({BetKind::Number, 1}) +
                            " to " + oneUnitWins({BetKind::Number, kLastSquare}) +
                            " when a token lands on your square. Higher squares pay more.",
                        "Ladder, " + figure(betUnit(BetKind::Ladder)) + ": wins " + oneUnitWins({BetKind::Ladder}) +
                            " at every climb.",
                        "Goti peetna, " + figure(betUnit(BetKind::Goti)) + ": wins " + oneUnitWins({BetKind::Goti}) +
                            " when a token lands on another.",
                        "Tap again to raise a bet, up to " + figure(kMaxUnitsOnSpot) + " times."}),
               section("Along the way",
                       {"Every turn costs each seat " + figure(stakes.diceBetCharge) +
                            " for its dice number, which wins " + figure(stakes.diceBetWin) + ". Change it at the top.",
                        "Your own climb pays " + figure(stakes.ladderClimb) + "; a token that you land on pays you " +
                            figure(stakes.gotiPeetna) + ".",
                        "Those who roll three equal dice in a row share " + figure(stakes.jackpot) + "."})});
}

// Two promises here rest on the table's code: onTurnExpired() rolls 8 missed turns and takes the
// seat at the ninth, and regroup() gives up the seat of an absent player only between games.
// Change them together.
std::string help() {
  return page(
      "Help",
      {section("Out of coins?", {"The store's coins are free on the practice server.",
                                 "Come back every day for a growing bonus.", "Redeem the code WELCOME."}),
       section("Lost your connection?", {"Your seat is kept until the game ends. Log in again to get it back."}),
       section("Away from the table?", {"The dice is rolled for you " + figure(kAutomaticRolls) +
                                            " times in a row. After that you lose your seat.",
                                        "If you leave a game, your boot and your bets stay behind."}),
       section("Playing with friends", {"Log in with the social button and press Challenge."})});
}

// These are statements about what the server stores and how its bots play, so a change to either
// needs a change here.
std::string terms() {
  return page("Terms and conditions",
              {paragraph("This is a practice server. Its coins have no value, cost nothing and cannot be exchanged "
                         "for anything."),
               paragraph("It keeps your name, picture, coins and results, and a salted hash of your password, in one "
                         "file on the machine where it runs. It passes nothing on."),
               paragraph("Some of your opponents are played by the server. They roll the same dice as you.")});
}

}  // namespace

std::map<std::string, std::string> webPages() {
  // The keys are the paths of the pages, each with its leading slash. Every call builds all of
  // them anew.
  return {{"/", page("Lorba", {paragraph("A dice game of ladders, snakes and bets for up to four players.")})},
          {"/tutorial/classic", classicTutorial()},
          {"/tutorial/endless", endlessTutorial()},
          {"/help", help()},
          {"/terms", terms()}};
}

std::string tips() {
  // The literals join into one string with one tip to a line, each closed by a line break. The
  // squares 21, 97 and 99 and the seven days are fixed text, so they must be checked when the
  // board or the bonus changes.
  return "A dice bet in the classic mode is free: never miss one.\n"
         "The ladder on 21 goes all the way to 97.\n"
         "Mind the snake on 99.\n"
         "In the endless mode, early bets have the most time to pay.\n"
         "The daily bonus grows for seven days in a row.\n";
}

}  // namespace server
