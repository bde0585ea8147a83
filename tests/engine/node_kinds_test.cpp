// What a node draws follows from its state alone: however a node came to its state, it draws what a new node put in
// that state at once draws. Redrawing only what changed rests on it, and a cache inside a node (a shape, a layout) must
// be kept by everything that it was made from. For every kind of node, each change of what it draws is drawn over the
// frame before, and compared with a new node, changed in the same way before its first frame, drawn whole.
//
// The table below holds every kind of the engine and each public mutator of each kind, so that a new kind or a new
// mutator fails the test until it has its row.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "base/files.h"
#include "engine/draw_node.h"
#include "engine/edit_box.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/model_sprite.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "engine/web_view.h"
#include "engine/window.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

// One way to change a node's look. The name has to be spelt as in the class's header, because it
// is compared with the names read from there; two rows may share a name, as the two forms of
// setScale do.
struct Change {
  const char* mutator;
  std::function<void(Node&)> apply;
};

// Lets a row be written with the kind's own type. The cast is to a reference, so a change applied
// to a node of another type throws std::bad_cast instead of being passed over.
template <class T>
Change change(const char* mutator, std::function<void(T&)> apply) {
  return {mutator, [apply = std::move(apply)](Node& node) { apply(dynamic_cast<T&>(node)); }};
}

// One row of the table. make is called twice for most changes, once for the node that is changed
// on the screen and once for the one it is compared with, so it has to give an equal node each
// time. The name has to be the class's name, since it is looked up among the classes read from the
// headers.
struct Kind {
  const char* name;
  std::function<std::unique_ptr<Node>()> make;
  // At least one for each of the kind's own mutators that changes what is drawn.
  std::vector<Change> changes;
  // The kind's own mutators that change nothing that is drawn.
  std::set<std::string> undrawn;
  // Of the changes, those that show nothing at once, as a face kept for when a button is pressed.
  std::set<std::string> unseen;
  // Particles are born where the emitter stood at the time, so that where it has been is part of its state: such a
  // node is compared with itself drawn whole.
  bool keepsItsPast = false;
};

constexpr Vec2 kMiddle{320, 480};

// Steps a frame of the test that runs.
std::function<void()> nextFrame;

// Two pictures, the first one under the second.
std::unique_ptr<Node> withPicture(std::unique_ptr<Node> node) {
  // The tag is how the changes of Node find this child. It lies under its sibling, so raising its
  // z shows.
  node->add(Sprite::create("avatar_1.png"), {.at = {30, 40}, .tag = 1});
  node->add(Sprite::create("avatar_2.png"), {.at = {70, 60}});
  return node;
}

// The files are written once for each writable folder and found again by later calls.
std::string modelFile() {
  const std::string model = files::writablePath() + "worm.model";
  if (!std::filesystem::exists(model)) {
    // The skin is saved before the model, so a model file that exists implies that its skin does
    // too. If the skin cannot be saved, the model is not written and the next call tries again.
    const bool written = Image::load("avatar_1.png")->save(files::writablePath() + "skin.png") &&
                         base::writeFileAtomically(model,
                                                   "lorba-model 1\n\"skin.png\" 40 3 3\n0 0 60 10 120 0\n"
                                                   "0 0 60 40 120 0\n0 0 60 -30 120 20\n");
    if (!written) throw std::runtime_error("cannot write the model");
  }
  return model;
}

// Sparks that go on for ever, from a picture beside the file.
std::string sparksFile() {
  // Writes both files at each call, unlike modelFile(). The particles leave in all directions by
  // chance, which is why a test has to seed the random numbers to repeat a picture.
  const std::string folder = files::writablePath();
  std::string list = "<plist><dict><key>textureFileName</key><string>spark.png</string>";
  for (const auto& [key, value] : {std::pair{"maxParticles", 60.},
                                   {"duration", -1.},
                                   {"particleLifespan", 2.},
                                   {"speed", 80.},
                                   {"angleVariance", 180.},
                                   {"startParticleSize", 30.},
                                   {"finishParticleSize", 10.},
                                   {"startColorRed", 1.},
                                   {"startColorGreen", 1.},
                                   {"startColorAlpha", 1.},
                                   {"finishColorBlue", 1.},
                                   {"finishColorAlpha", 1.}}) {
    list += "<key>" + std::string(key) + "</key><real>" + std::to_string(value) + "</real>";
  }
  if (!Image::load("avatar_1.png")->save(folder + "spark.png") ||
      !base::writeFileAtomically(folder + "sparks.plist", list + "</dict></plist>")) {
    throw std::runtime_error("cannot write the sparks");
  }
  return folder + "sparks.plist";
}

// The table's rows, as its callbacks see them.
int tableRows = 3;

// Sets the count back to three, because the change to this kind leaves it at one. Otherwise the
// next table made would start with one row, and reloading it would show nothing new.
std::unique_ptr<Node> table() {
  tableRows = 3;
  const TableView::Rows rows{
      .count = [] { return tableRows; },
      .cellSize =
          [](int) {
            return Size{300, 80};
          },
      .fill =
          [](Node& cell, int row) {
            // Rows 0, 1 and 2 show avatars 1, 2 and 3. At 80 each they are 240 high in a window of
            // 200, so the last one is cut by the edge.
            cell.add(Sprite::create("avatar_" + std::to_string(row % 5 + 1) + ".png"), {.at = {40, 40}, .scale = 0.3f});
          }};
  return std::make_unique<TableView>(Size{300, 200}, rows);
}

std::unique_ptr<Node> scrollView(std::unique_ptr<ScrollView> view) {
  // Twice as high as the view of 300, so that there is something to scroll to.
  view->setContentSize({300, 600});
  // The pictures stand at 75, 225, 375 and 525, so that any stretch as high as the view holds some
  // of them and a different offset gives a different picture.
  for (int at = 0; at < 600; at += 150) {
    view->content().add(Sprite::create("avatar_2.png"), {.at = {150, at + 75.f}, .scale = 0.4f});
  }
  return view;
}

std::unique_ptr<Node> pages() {
  auto view = std::make_unique<PageView>(Size{300, 300});
  // Counts from 1 for the names of the pictures, while the view counts its pages from 0: page 1
  // shows avatar 2.
  for (int page = 1; page <= 3; ++page) {
    view->addPage().add(Sprite::create("avatar_" + std::to_string(page) + ".png"), {.at = {150, 150}});
  }
  return view;
}

std::unique_ptr<Node> clipped() {
  auto stencil = std::make_unique<DrawNode>();
  // The slanted edge runs along x + y = 150 and cuts through the pictures, so a clip shape left
  // behind after a change shows up in the pixels.
  stencil->drawPolygon(std::vector<Vec2>{{0, 0}, {150, 0}, {0, 150}}, color::kWhite);
  return withPicture(std::make_unique<ClippingNode>(std::move(stencil)));
}

// Shows the error page of an address that refuses, which comes from the HTTP thread.
void loadARefusedPage(Node& node) {
  // Shared with the callback, which may still be called after this function has given up and
  // thrown.
  auto loaded = std::make_shared<bool>(false);
  // The callback's argument is ignored, because a failed load is the expected end here: what
  // matters is that loading is over.
  dynamic_cast<WebView&>(node).loadUrl("http://127.0.0.1:9/", [loaded](bool) { *loaded = true; });
  // Waits in real time, stepping the test's frames as it goes, for at most 30 seconds. For the
  // node made for comparison this runs before it is on the stage, so the load has to finish
  // without the node being shown.
  for (const auto deadline = std::chrono::steady_clock::now() + 30s;
       !*loaded && std::chrono::steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(5ms);
    nextFrame();
  }
  if (!*loaded) throw std::runtime_error("the page did not load");
}

// Every node kind's own changes; those of Node itself are made on every kind.
std::vector<Kind> kinds() {
  // The changes that use this copy it, since they are called after this function has returned.
  const Color red = color::kRed;
  // The row of Node has to stay first: the test takes the front of the table as the source of the
  // changes made on the other kinds.
  return {
      {.name = "Node",
       .make =
           [] {
             // A bare node draws nothing, so it is given pictures to move. The size and the middle
             // anchor matter as well: without them a change of anchor, or a turn about it, would
             // act on an empty box.
             auto node = withPicture(std::make_unique<Node>());
             node->apply({.anchor = {0.5, 0.5}});
             node->setSize({100, 100});
             return node;
           },
       .changes = {change<Node>("apply",
                                [](Node& n) {
                                  n.apply({.at = {300, 500}, .scale = 1.5f, .rotation = 20});
                                }),
                   change<Node>("setPosition",
                                [](Node& n) {
                                  n.setPosition({250, 400});
                                }),
                   change<Node>("setX", [](Node& n) { n.setX(200); }),
                   change<Node>("setY", [](Node& n) { n.setY(700); }),
                   change<Node>("setSize",
                                [](Node& n) {
                                  n.setSize({90, 50});
                                }),
                   change<Node>("setAnchor",
                                [](Node& n) {
                                  n.setAnchor({0.3f, 0.8f});
                                }),
                   change<Node>("setIgnoreAnchor",
                                [](Node& n) {
                                  // The anchor is set first because ignoring it shifts the node
                                  // just when it is away from the corner and the size is not zero.
                                  n.setSize({90, 50});
                                  n.setAnchor({0.5f, 0.5f});
                                  n.setIgnoreAnchor(true);
                                }),
                   change<Node>("setScale", [](Node& n) { n.setScale(1.7f); }),
                   change<Node>("setScale", [](Node& n) { n.setScale(1.4f, 0.6f); }),
                   change<Node>("setScaleX", [](Node& n) { n.setScaleX(-1); }),
                   change<Node>("setScaleY", [](Node& n) { n.setScaleY(0.5f); }),
                   change<Node>("stretchTo",
                                [](Node& n) {
                                  // The size is set first, so that the scaling starts from a known
                                  // square and not from whatever the node had.
                                  n.setSize({100, 100});
                                  n.stretchTo({200, 50});
                                }),
                   change<Node>("fitInto",
                                [](Node& n) {
                                  n.setSize({100, 100});
                                  n.fitInto({200, 50});
                                }),
                   change<Node>("setRotation", [](Node& n) { n.setRotation(33); }),
                   change<Node>("setVisible", [](Node& n) { n.setVisible(false); }),
                   change<Node>("setOpacity", [](Node& n) { n.setOpacity(100); }),
                   change<Node>("setColor", [red](Node& n) { n.setColor(red); }),
                   change<Node>("setZ", [](Node& n) { n.childByTag(1)->setZ(1); }),
                   change<Node>("setGlobalZ", [](Node& n) { n.childByTag(1)->setGlobalZ(1); }),
                   change<Node>("add",
                                [](Node& n) {
                                  n.add(Sprite::create("avatar_3.png"), {.at = {90, 10}});
                                }),
                   change<Node>("detach", [](Node& n) { n.childByTag(1)->detach(); }),
                   change<Node>("removeFromParent", [](Node& n) { n.childByTag(1)->removeFromParent(); }),
                   change<Node>("removeChildByTag", [](Node& n) { n.removeChildByTag(1); }),
                   change<Node>("removeAllChildren", [](Node& n) { n.removeAllChildren(); })},
       .undrawn = {"setTag", "setName", "run", "stopActions", "stopAllActions", "schedule", "scheduleOnce",
                   "unschedule", "unscheduleAll", "pause", "resume", "setTouchListener", "swallowTouches",
                   "removeTouchListener", "setKeyListener", "removeKeyListener"},
       // Neither reaches the children.
       .unseen = {"setOpacity", "setColor"}},
      {.name = "Sprite",
       .make = [] { return Sprite::create("avatar_1.png"); },
       .changes = {change<Sprite>("setFrame", [](Sprite& s) { s.setFrame(SpriteFrame::load("avatar_2.png")); }),
                   change<Sprite>("setTexture", [](Sprite& s) { s.setTexture("avatar_3.png"); }),
                   change<Sprite>("setFlippedX", [](Sprite& s) { s.setFlippedX(true); }),
                   change<Sprite>("setFlippedY", [](Sprite& s) { s.setFlippedY(true); }),
                   change<Sprite>("setAdditive", [](Sprite& s) { s.setAdditive(true); }),
                   change<Sprite>("setGrey", [](Sprite& s) { s.setGrey(true); })}},
      {.name = "NinePatch",
       .make =
           [] {
             return std::make_unique<NinePatch>("avatar_1.png", Size{260, 120});
           },
       .changes = {change<NinePatch>("setCapInsets",
                                     [](NinePatch& p) {
                                       p.setCapInsets({{10, 10}, {20, 30}});
                                     })}},
      {.name = "DrawNode",
       .make =
           [] {
             auto shape = std::make_unique<DrawNode>();
             shape->drawPolygon(std::vector<Vec2>{{0, 0}, {120, 0}, {60, 90}}, color::kWhite, 200);
             return shape;
           },
       .changes = {change<DrawNode>("drawLine",
                                    [](DrawNode& d) {
                                      d.drawLine({0, 0}, {150, 80}, 6, color::kBlue);
                                    }),
                   change<DrawNode>("drawPolygon",
                                    [](DrawNode& d) {
                                      d.drawPolygon(std::vector<Vec2>{{-50, -50}, {0, -50}, {-25, 0}}, color::kRed);
                                    }),
                   change<DrawNode>("clear", [](DrawNode& d) { d.clear(); })}},
      {.name = "ClippingNode", .make = clipped},
      {.name = "Label",
       .make = [] { return std::make_unique<Label>("ROLL THE DICE", Label::kSystemFont, 30); },
       .changes = {change<Label>("setString", [](Label& l) { l.setString("WAIT FOR YOUR TURN"); }),
                   change<Label>("setFont", [](Label& l) { l.setFont(Label::kSystemFont, 44); }),
                   change<Label>("setDimensions", [](Label& l) { l.setDimensions(120, 160); }),
                   change<Label>("setMaxLineWidth", [](Label& l) { l.setMaxLineWidth(100); }),
                   change<Label>("setAlignment",
                                 [](Label& l) {
                                   // The box is made wider and higher than the text, as alignment
                                   // can be seen only where there is room to move.
                                   l.setDimensions(300, 100);
                                   l.setAlignment(HAlign::kRight, VAlign::kBottom);
                                 }),
                   change<Label>("setLineSpacing",
                                 [](Label& l) {
                                   // The text has to wrap first, since the spacing shows only
                                   // between lines.
                                   l.setMaxLineWidth(100);
                                   l.setLineSpacing(12);
                                 }),
                   change<Label>("setLineBreakWithoutSpace",
                                 [](Label& l) {
                                   // The width limit comes first, because without one there is no
                                   // line to break.
                                   l.setMaxLineWidth(150);
                                   l.setLineBreakWithoutSpace(true);
                                 })}},
      {.name = "Layer", .make = [] { return withPicture(std::make_unique<Layer>()); }},
      {.name = "Scene", .make = [] { return Scene::with(withPicture(std::make_unique<Node>())); }},
      {.name = "ColorLayer",
       .make =
           [] {
             return std::make_unique<ColorLayer>(Color{40, 120, 60}, 200);
           },
       .changes = {change<ColorLayer>("setGradient",
                                      [](ColorLayer& l) {
                                        l.setGradient(color::kBlue, {1, 0});
                                      })}},
      {.name = "MenuItem",
       .make = [] { return std::make_unique<MenuItem>("avatar_1.png", "avatar_2.png"); },
       .changes =
           {change<MenuItem>("setNormalFace", [](MenuItem& m) { m.setNormalFace(Sprite::create("avatar_3.png")); }),
            change<MenuItem>("setPressedFace", [](MenuItem& m) { m.setPressedFace(Sprite::create("avatar_4.png")); }),
            change<MenuItem>("setDisabledFace", [](MenuItem& m) { m.setDisabledFace(Sprite::create("avatar_5.png")); }),
            change<MenuItem>("setEnabled",
                             [](MenuItem& m) {
                               // The disabled face is another picture than the normal one, so that
                               // switching the item off shows.
                               m.setDisabledFace(Sprite::create("avatar_5.png"));
                               m.setEnabled(false);
                             }),
            change<MenuItem>("setOpacity", [](MenuItem& m) { m.setOpacity(90); }),
            change<MenuItem>("setColor", [red](MenuItem& m) { m.setColor(red); })},
       .undrawn = {"setHandler", "activate"},
       .unseen = {"setPressedFace", "setDisabledFace"}},
      {.name = "ToggleItem",
       .make =
           [] {
             // The handler is empty, so activate() has to switch the face without one to call.
             return std::make_unique<ToggleItem>(std::vector<std::string>{"avatar_1.png", "avatar_2.png"},
                                                 MenuItem::Handler{});
           },
       .changes = {change<ToggleItem>("setSelectedIndex", [](ToggleItem& t) { t.setSelectedIndex(1); }),
                   change<ToggleItem>("activate", [](ToggleItem& t) { t.activate(); })}},
      {.name = "Menu",
       .make =
           [] {
             auto menu = std::make_unique<Menu>();
             menu->add(std::make_unique<MenuItem>("avatar_1.png", "avatar_2.png"), {.at = {100, 100}});
             return menu;
           },
       .undrawn = {"setEnabled"}},
      {.name = "EditBox",
       .make =
           [] {
             return std::make_unique<EditBox>(Size{300, 70}, "avatar_1.png");
           },
       .changes = {change<EditBox>("setText", [](EditBox& e) { e.setText("a name"); }),
                   change<EditBox>("setFont",
                                   [](EditBox& e) {
                                     // The text comes first, because an empty box has no letters
                                     // to show the font.
                                     e.setText("a name");
                                     e.setFont(Label::kSystemFont, 36, color::kBlue);
                                   }),
                   change<EditBox>("setPlaceholder", [](EditBox& e) { e.setPlaceholder("your name"); }),
                   change<EditBox>("setPlaceholderFont",
                                   [](EditBox& e) {
                                     // As with the text, the placeholder has to be there before
                                     // its font can be seen.
                                     e.setPlaceholder("your name");
                                     e.setPlaceholderFont(Label::kSystemFont, 18, color::kRed);
                                   })},
       .undrawn = {"setMaxLength", "setDelegate"}},
      {.name = "ModelSprite",
       .make = [] { return std::make_unique<ModelSprite>(modelFile()); },
       .changes = {change<ModelSprite>("setFrame", [](ModelSprite& m) { m.setFrame(2.5f); })}},
      {.name = "ParticleSystem",
       .make = [] { return std::make_unique<ParticleSystem>(sparksFile()); },
       .changes = {change<ParticleSystem>("stop", [](ParticleSystem& p) { p.stop(); })},
       .undrawn = {"setRemoveWhenFinished"},
       .keepsItsPast = true},
      {.name = "ProgressTimer",
       .make =
           [] {
             // Partly filled, so that there is an end to move: with the picture empty or full, a
             // change of the fixed point would show nothing.
             auto timer = std::make_unique<ProgressTimer>("avatar_1.png", ProgressTimer::Type::kBar);
             timer->setPercentage(40);
             return timer;
           },
       .changes = {change<ProgressTimer>("setPercentage", [](ProgressTimer& t) { t.setPercentage(85); }),
                   change<ProgressTimer>("setFixedPoint", [](ProgressTimer& t) { t.setFixedPoint(1); })}},
      {.name = "ScrollView",
       .make =
           [] {
             return scrollView(std::make_unique<ScrollView>(Size{300, 300}));
           },
       .changes = {change<ScrollView>("setContentSize",
                                      [](ScrollView& s) {
                                        s.setContentSize({300, 900});
                                      }),
                   change<ScrollView>("setContentSize",
                                      [](ScrollView& s) {
                                        // Content of 600 in a view of 300 can be scrolled to 300
                                        // at most. Shrinking it to 400 brings that limit down to
                                        // 100, so the offset now lies beyond the end, which is the
                                        // state the last argument is there to hold.
                                        s.scrollTo(300);
                                        s.setContentSize({300, 400}, ScrollView::Ends::kHoldUntilTouched);
                                      }),
                   change<ScrollView>("scrollTo", [](ScrollView& s) { s.scrollTo(170); })},
       .undrawn = {"setBounces", "setDraggable"}},
      {.name = "PageView",
       .make = pages,
       .changes = {change<PageView>("addPage", [](PageView& p) { p.addPage(); }),
                   change<PageView>("scrollToPage", [](PageView& p) { p.scrollToPage(1); })},
       .undrawn = {"setPageListener"},
       .unseen = {"addPage"}},
      {.name = "TableView",
       .make = table,
       .changes = {change<TableView>("reloadData",
                                     [](TableView& t) {
                                       // The count has to change before the reload, which asks for
                                       // it again.
                                       tableRows = 1;
                                       t.reloadData();
                                     })}},
      {.name = "WebView",
       .make =
           [] {
             return std::make_unique<WebView>(Size{400, 400});
           },
       .changes = {{"loadUrl", loadARefusedPage}}},
  };
}

// The mutators of Node that every kind is changed by as well.
bool madeOnEveryKind(const Change& c) {
  // These are names from the row of Node; a name that is not in that row has no effect here. The
  // changes of children are left out because they look for the child tagged 1, which most kinds do
  // not have.
  static const std::set<std::string> look{"setPosition", "setScale",   "setAnchor", "setSize",
                                          "setRotation", "setOpacity", "setColor"};
  return look.contains(c.mutator);
}

// --- What the engine has: every kind of node in it, and in the library every kind that draws ---

struct Declared {
  // Empty for a class without a public base.
  std::string base;
  // The public member functions that are neither static nor const.
  std::set<std::string> mutators;
  // Set by a draw or clip function that takes a Canvas, whatever section it stands in.
  bool draws = false;
};

// Reads headers as text, line by line, with no knowledge of C++ beyond these patterns, so it
// depends on their layout: a class head on one line from the first column, section labels indented
// by one blank and members by two. A head written otherwise is not found, and a class that is not
// found cannot be asked for in the table.
std::map<std::string, Declared> classesIn(const std::filesystem::path& folder) {
  // Takes one public base at most, with or without the engine's namespace. Structs and forward
  // declarations do not match.
  static const std::regex head(R"(^class (\w+)(?: final)?(?: : public (?:engine::)?(\w+))? \{)");
  static const std::regex section(R"(^ (public|protected|private):)");
  // At least one word has to stand before the name as its return type, which leaves out
  // constructors and destructors. Exactly two blanks of indent are required, so the members of
  // nested types, which stand further in, are not taken for the class's own.
  static const std::regex member(R"(^  (?!static |explicit |friend |using )(?:virtual )?(?:[\w:<>]+[&*]? )+(\w+)\()");
  static const std::regex drawing(R"(void (?:draw|clip)\(Canvas&)");
  std::map<std::string, Declared> classes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    // The class whose body is being read; empty between classes.
    std::string name;
    bool isPublic = false;
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
      if (std::regex_search(line, match, head)) {
        name = match[1];
        // The second group is empty when the head names no base.
        classes[name].base = match[2];
        // The body of a class is private until a label says otherwise.
        isPublic = false;
      } else if (name.empty()) {
        continue;
      } else if (line.starts_with("};")) {
        // A closing brace in the first column ends the class. Nested types close further in and
        // leave the name as it is.
        name.clear();
      } else if (std::regex_search(line, match, section)) {
        isPublic = match[1] == "public";
      } else {
        // The const has to be on the same line as the name to be seen; a member whose const is
        // wrapped to the next line counts as a mutator.
        if (isPublic && std::regex_search(line, match, member) && line.find(") const") == std::string::npos) {
          // A set, so overloads count once: both forms of setScale are the one name.
          classes[name].mutators.insert(match[1]);
        }
        // Outside the check for public, since a node's drawing function may be protected or
        // private and still makes it a kind that draws.
        classes[name].draws = classes[name].draws || std::regex_search(line, drawing);
      }
    }
  }
  return classes;
}

// Climbs from base to base until it meets Node, with the name passed by value as the place it has
// reached. A base that is not in the map, or none at all, ends the climb with false.
bool isNode(const std::map<std::string, Declared>& classes, std::string name) {
  while (name != "Node") {
    if (!classes.contains(name)) return false;
    name = classes.at(name).base;
  }
  return true;
}

// The number of pixels in which the two differ; -1 if their sizes do.
int pixelsUnlike(const Image& one, const Image& other) {
  // The -1 differs from zero, so a comparison that expects no unlike pixels fails on it too.
  if (one.pixels.size() != other.pixels.size()) return -1;
  int unlike = 0;
  for (std::size_t at = 0; at < one.pixels.size(); at += 4) {
    // A pixel is four bytes, and a difference in any of them, alpha included, counts it once. The
    // end is reached by adding to a pointer, because indexing four further would pass the end of
    // the vector at the last pixel.
    unlike += !std::equal(&one.pixels[at], &one.pixels[at] + 4, &other.pixels[at]);
  }
  return unlike;
}

// Gives each comparison the same plain backdrop, and the means to draw either the changed parts or
// the whole frame.
class NodeKinds : public support::StageTest {
 protected:
  // The backdrop is drawn once here, so that the first case already has a frame to draw its
  // changes over. The function set last lets the changes that have to wait step this test's
  // frames.
  NodeKinds() {
    stage().add(std::make_unique<ColorLayer>(Color{40, 20, 90}));
    director().captureScreen();
    nextFrame = [this] { frame(); };
  }
  // The function holds a pointer to this fixture, so it has to go with it.
  ~NodeKinds() override { nextFrame = nullptr; }

  // Captures in the mode asked for and then returns to drawing changes only, so that a whole
  // drawing for comparison does not alter how the following frames are drawn.
  static Image captured(Drawing drawing = Drawing::kChanges) {
    director().window()->setDrawing(drawing);
    Image image = director().captureScreen().value();
    director().window()->setDrawing(Drawing::kChanges);
    return image;
  }

  // A new node of the kind, with the change made before its first frame, drawn whole.
  Image drawnAsNew(const Kind& kind, const Change& change) {
    // The same seed as for the node that is changed on the screen, so that a kind that uses chance
    // draws the same numbers in both.
    seedRandom(7);
    auto node = kind.make();
    // Placed before the change, as the other node is, so that a change of position has the last
    // word in both.
    node->setPosition(kMiddle);
    // Done while the node is not yet on the stage, so nothing has been drawn that a cache inside
    // it could keep from its earlier state.
    change.apply(*node);
    Node& added = stage().add(std::move(node));
    frame();
    Image whole = captured(Drawing::kWhole);
    // Leaves the backdrop alone on the screen, drawn by a frame of its own, for the next case to
    // start from.
    added.removeFromParent();
    frame();
    return whole;
  }

  // Draws the kind, makes the change, and draws the frame over the one before, only where it changed.
  void expectDrawnAsNew(const Kind& kind, const Change& change, bool mayShowNothing) {
    SCOPED_TRACE(std::string(kind.name) + "::" + change.mutator);
    seedRandom(7);
    Node& node = stage().add(kind.make(), {.at = kMiddle});
    // Half a second, for particles to come out.
    for (int step = 0; step < (kind.keepsItsPast ? 30 : 1); ++step) frame();
    // Kept to prove that the change shows at all, which is checked at the end.
    const Image before = captured();
    change.apply(node);
    frame();
    const Image partial = captured();
    if (kind.keepsItsPast) {
      // The same node is captured again with no frame stepped in between, so its particles have
      // not moved and the two pictures may differ only in how much was redrawn.
      EXPECT_EQ(pixelsUnlike(captured(Drawing::kWhole), partial), 0) << "pixels unlike the frame drawn whole";
      node.removeFromParent();
      frame();
    } else {
      // The changed node has to leave before the new one comes, or both would be in the picture.
      // Its own picture has been taken already.
      node.removeFromParent();
      frame();
      EXPECT_EQ(pixelsUnlike(drawnAsNew(kind, change), partial), 0) << "pixels unlike a new node so changed";
    }
    // A change without effect would pass the comparison above whatever the engine did, so it has
    // to be declared: by the row, in unseen, or by the caller for the changes borrowed from Node.
    if (!mayShowNothing && !kind.unseen.contains(change.mutator)) {
      EXPECT_NE(pixelsUnlike(before, partial), 0) << "the change shows nothing: choose one that does";
    }
  }
};

TEST_F(NodeKinds, EveryChangeOfEveryKindDrawsWhatANewNodeSoChangedDraws) {
  // Kept in a variable for the whole test, since the reference to its first row points into it.
  const std::vector<Kind> table = kinds();
  const Kind& node = table.front();
  for (const Kind& kind : table) {
    // The kind's own changes have to show something, unless the row lists them as unseen.
    for (const Change& c : kind.changes) expectDrawnAsNew(kind, c, false);
    // Node has just been through these changes as its own.
    if (&kind == &node) continue;
    // A kind that draws only its children, such as a layer, shows nothing of its own colour or opacity.
    for (const Change& c : node.changes) {
      if (madeOnEveryKind(c)) expectDrawnAsNew(kind, c, true);
    }
  }
}

// Compares the table with the headers in both directions: a class or mutator without its entry
// fails, and so does an entry that has no class or mutator in the headers.
TEST_F(NodeKinds, TheTableHoldsEveryKindAndEveryMutator) {
  const std::filesystem::path root = LORBA_SOURCE_ROOT;
  const auto engine = classesIn(root / "platform" / "engine");
  std::map<std::string, Declared> kindsThere;
  for (const auto& [name, declared] : engine) {
    // Looks the bases up in the full map, since a kind may descend from Node through another
    // class.
    if (isNode(engine, name)) kindsThere[name] = declared;
  }
  // With no headers read, the loop over the kinds would have nothing to check; this stops the test
  // before that can pass for success.
  ASSERT_GT(kindsThere.size(), 10U) << "the engine's headers were not read";
  std::map<std::string, const Kind*> listed;
  // The map holds pointers into this vector, so it has to outlive the map's use.
  const std::vector<Kind> table = kinds();
  for (const Kind& kind : table) listed[kind.name] = &kind;

  for (const auto& [name, declared] : kindsThere) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(listed.contains(name)) << "a kind of node without its row";
    // Goes on before the lookups below: operator[] would add a null entry for the absent name,
    // which would then be dereferenced.
    if (!listed.contains(name)) continue;
    std::set<std::string> covered = listed[name]->undrawn;
    for (const Change& c : listed[name]->changes) covered.insert(c.mutator);
    // The sets have to be equal, so a name in the row that the header no longer declares fails as
    // well. Just what the class itself declares counts: an inherited mutator belongs to the row of
    // its base, while one declared again, as MenuItem does with setOpacity, is needed in both.
    EXPECT_EQ(covered, declared.mutators) << "each public mutator is in the row, as a change or as undrawn";
  }
  for (const auto& [name, kind] : listed) EXPECT_TRUE(kindsThere.contains(name)) << name << " is not in the engine";

  // The library's own nodes draw through the engine's; one that draws itself needs its row here too.
  for (const char* folder : {"src", "host"}) {
    // These classes are not compared with the table; the one thing asked of them is that they have
    // no drawing function of their own.
    for (const auto& [name, declared] : classesIn(root / folder)) {
      EXPECT_FALSE(declared.draws) << name << " draws itself";
    }
  }
}

}  // namespace
