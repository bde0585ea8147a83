/*
 * Builds a game scene, either with a waiting room or straight from a table snapshot, and passes
 * network events on. onTableInfoRecieved() does the main work: it clears old overlays, creates a
 * GameLayer through GamePlay, furnishes and seats it, adds the controls and resumes the turn or
 * betting window in progress. Only then does startGame() open the board to events. It can run on
 * the scene being shown or on one still being prepared.
 */
#include "game/game_scene.h"

#include "app/app_shell.h"
#include "app/layer_names.h"
#include "app/scene_events.h"
#include "app/settings_keys.h"
#include "engine/director.h"
#include "engine/events.h"
#include "game/game_layer.h"
#include "game/game_play.h"
#include "game/look.h"
#include "game/table_access.h"
#include "integrations/first_visit.h"
#include "screens/session_layer.h"
#include "services/device_helper.h"
#include "services/game_sound_manager.h"
#include "ui/style.h"
#include "ui/widgets.h"

using namespace engine;
using namespace SnakeLadder;
using VYN_Tasks::VYNTableInfoStruct;

namespace {

// Each pair runs from the lower square to the higher: 7 leads up to 32. No square occurs twice in
// this table and the next together, so the end of one ladder or snake is not the start of another.
constexpr position kLadders[] = {{7, 32},  {10, 69}, {21, 97}, {25, 53}, {37, 55},
                                 {43, 68}, {50, 89}, {58, 94}, {61, 98}, {66, 88}};
// Here the higher square comes first: 72 leads down to 3.
constexpr position kSnakes[] = {{72, 3},  {46, 5},  {38, 9},  {99, 11}, {52, 16},
                                {62, 22}, {41, 24}, {57, 26}, {91, 51}, {96, 65}};

void setUpFurniture(GameLayer& table, const VYNTableInfoStruct& snapshot) {
  Stage& stage = table.stage();
  // The mode goes in before the rest, since the same steps furnish both classic and endless tables
  // and the stage is asked later which one it is.
  stage.setGameMode(snapshot.mode);
  stage.setGameBoardBorderWithFileName("ingame_assests/VynLorba_ingame_grid_placeholder.png");
  stage.setGameBoardWithFileName(picture::kGrid);
  stage.setGameBottomWithImage("ingame_assests/VynLorba_ingame_bottom_panel.png");
  table.diceBets().setBiddingLayer();
  // Ten by ten gives the squares 1 to 100, in which the ladders and snakes below are numbered.
  stage.setGameBoardDimension({.rows = 10, .columns = 10});
  stage.setPotWithImage(ui::picture::kPot);
  stage.setLadders(kLadders, "Ladders/VynLorba_ingame_ladder_");
  stage.setSnakePoints(kSnakes);
  stage.createSnakes();
  stage.createDice();
  stage.setPotAmount(snapshot.potMoney);
}

void seatPlayers(GameLayer& table, const VYNTableInfoStruct& snapshot) {
  table.seats().setPlayerWithImage(snapshot.players);
  Seats::setPlayerMoveAnimationsWithImageNames({"", 5}, {"", 12}, {"", 4}, {"Poof/poof%d", 4});
  table.seats().setCrownOnLeader(snapshot.leader, false);
  // Bids are shown by seat, so this follows the seating, as it does when a player joins or leaves.
  table.diceBets().showSeatedBids();
}

void addControls(GameLayer& table, const VYNTableInfoStruct& snapshot) {
  // Has to be known before the introduction begins, because begin() returns at once for anyone who
  // is not new.
  table.endless().introduction().setIsFirstTimeInfiniteMode(snapshot.firstTime);
  table.endless().setInfiniteBettingLayer();
  table.panels().setChatButton();
}

// Picks up the betting window or the turn that the table is in the middle of.
void resumePlay(GameLayer& table, const VYNTableInfoStruct& snapshot) {
  const VYNGame* const model = tableModel();
  // Without a model there is no state to resume, and the board simply waits for its first event.
  if (!model) return;
  const double start = model->getTimeoutStartTime();
  const double end = model->getTimeoutEndTime();
  const VYNGameState state = model->getGameState();
  if (state == VYNGameState::BettingWindow) {
    // Goes to the part directly, because GameLayer::play() drops everything until startGame(). The
    // false marks a window that was already open, with its own start and end times.
    table.diceBets().onBiddingStartTimeReceived({.windowStart = start, .windowEnd = end}, false);
  } else if (state == VYNGameState::MyTurn || state == VYNGameState::OthersTurn) {
    table.turns().onPlayerTurnReceived({.player = snapshot.playerTurn, .turnStart = start, .turnEnd = end}, false);
  }
}

}  // namespace

std::unique_ptr<Scene> GameScene::createSceneWithSessionLayer() {
  auto content = create();
  content->add(createLayerWithSessionLayer());
  return Scene::with(std::move(content));
}

std::unique_ptr<Scene> GameScene::createSceneWithGamePlay(const VYNTableInfoStruct& snapshot) {
  auto scene = createScene();
  // The board is built before the scene is handed to the caller, so it is joined while still off
  // stage, which is the case GamePlay::endGame() spares.
  scene->content<GameScene>()->onTableInfoRecieved(snapshot);
  return scene;
}

std::unique_ptr<Node> GameScene::createLayerWithSessionLayer() {
  std::unique_ptr<Node> room = SessionLayer::createSessionLayer();
  // The tag is how the room is found later, to be told of a leaver or removed when the table is
  // ready.
  room->setTag(app::tag::kWaitingRoom);
  return room;
}

void GameScene::onEnter() {
  swallowTouches();
  // Without a network kSceneCreated is not sent; the retry dialog appears in its place.
  if (zelvo::DeviceHelper::getInstance().IsNetworkAvailable()) {
    events::dispatch(app::kSceneCreated, this);
  } else {
    AppShell::getDelegate()->showNetworkRetryDialog();
  }
}

void GameScene::onTableInfoRecieved(const VYNTableInfoStruct& snapshot) {
  // The scene on show may be this one or the one it is about to replace, so the result and the
  // waiting room are removed from there, not from this.
  if (GameScene* const running = director().content<GameScene>()) {
    running->removeChildByTag(app::tag::kResult);
    running->removeChildByTag(app::tag::kWaitingRoom);
  }
  const GameSoundManager& sound = GameSoundManager::getInstance();
  sound.stopBackgroundMusic();

  // A further round in the same scene keeps the background; only the board is made anew.
  if (!m_background)
    m_background = ui::addBackground(*this, ui::picture::kScreenBackground, {.globalZ = depth::kBackground});
  GameLayer& table = GamePlay::create(*this);
  setUpFurniture(table, snapshot);
  seatPlayers(table, snapshot);
  addControls(table, snapshot);
  resumePlay(table, snapshot);

  table.panels().setKeyBoardEventListener();
  AppShell::getDelegate()->removeMessageDialog();
  sound.playIngameBackgroundSound();
  // Everything the events act on must exist by now. The loaded event follows, so that its
  // listeners find a joined table.
  table.startGame();
  events::dispatch(kLoadedEvent, this);
  zelvo::reportFirstVisit(std::string(app::kFirstGameKey), "First Game Played");
}

void GameScene::updateUIOnNetworkEvent(VYNAnimations event) {
  auto* const room = childByTag<SessionLayer>(app::tag::kWaitingRoom);
  const auto* const update = std::get_if<VYN_Tasks::TableUpdateReceivedStruct>(&event.getItem());
  // While the waiting room is up, a leaver is its concern and does not reach the board. The
  // pointer looks into the event, so the event is moved only after this test.
  if (room && update && !update->playerLeft.empty()) return room->removeFriend();
  GamePlay::getInstance().updateUIOnNetworkEvent(std::move(event));
}

// Ends the game by way of endGame(), so a board prepared for the next scene outlives the clearing
// of this one.
void GameScene::removeChildren() { GamePlay::removeChildern(); }

void GameScene::menuCloseCallback() { director().end(); }
