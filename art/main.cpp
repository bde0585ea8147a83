/*
 * Fills one catalogue from the listed tables, then writes it to the folder named by the only
 * argument; a std::exception on the way becomes a message and exit status 1.
 */
#include <exception>
#include <iostream>

#include "art/catalogue.h"

int main(int argc, char** argv) try {
  using namespace art;
  if (argc != 2) throw std::runtime_error("usage: lorba-art FOLDER");
  Catalogue catalogue;
  for (const auto table : {addFonts, addSounds, addCommon, addDialogs, addLobby, addLobbyOverlays, addTutorialSlides,
                           addBoard, addBoardDice, addBoardSnakes, addBoardEvents, addBetting, addTools})
    table(catalogue);
  catalogue.write(argv[1]);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "lorba-art: " << error.what() << '\n';
  return 1;
}
