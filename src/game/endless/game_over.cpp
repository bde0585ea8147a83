/*
 * Ends an endless round on screen in a single call: a layer goes over the board, with a dimmed
 * picture, two texts and a snake that springs up over them. If the bitten player is still known, a
 * badge with the avatar is hung on the snake.
 */
#include "game/endless/game_over.h"

#include "engine/actions.h"
#include "game/look.h"
#include "game/pieces/player.h"
#include "game/table_access.h"
#include "services/game_sound_manager.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

void showSnakeBiteLayer(Node& gameLayer, const Player* bitten) {
  // In the order of its coming: over the board and the bet tabs, under the chat button and the panels.
  Layer& layer = gameLayer.add(std::make_unique<Layer>());
  layer.swallowTouches();
  Sprite& dim = ui::addSprite(layer, picture::kOverlay, {.at = layer.centre()});
  ui::addLabel(dim, "GAME OVER", {.size = 40}, {.at = dim.point(0.5, 0.92)});
  ui::addLabel(dim, "Oops! The Snake Has Bitten", {.size = 35}, {.at = dim.point(0.5, 0.15)});

  // Over the texts.
  Sprite& snake = ui::addSprite(dim, "ingame_assests/SnakeBiteInfinite/VynLorba_gameover_snakebite_snake.png",
                                {.at = dim.centre(), .scale = 0.1});
  // The snake starts at a tenth of its size and passes 1.1 twice before it rests at 1, after 0.7
  // seconds. The badge below is its child, so it grows along with it.
  snake.run(ui::scaleSteps({{0.3s, 1.1}, {0.1s, 1}, {0.2s, 1.1}, {0.1s, 1}}));
  GameSoundManager::getInstance().playIngameSnakeBiteSound();
  // Layer, texts and sound are in place by now, so a null player costs only the badge.
  if (!bitten) return;

  Sprite& badge = ui::addSprite(snake, lookOf(bitten->getColor()).bitten, {.at = snake.centre()});
  addAvatar(ui::addSprite(badge, "ingame_assests/SnakeBiteInfinite/VynLorba_gameover_snakebite_picholder.png",
                          {.at = badge.point(0.5, 1) + Vec2{5, -7}, .anchor = anchor::kTop}),
            bitten->getPlayerInfo().id);
}

}  // namespace SnakeLadder
