/*
 * Checks the text that an Element is written to and parsed from, and the parts that a Jid is split
 * into. Elements are built by chained calls, written with toString and read with parseElement,
 * which gives nothing for malformed input.
 */
#include "xmpp/element.h"

#include <gtest/gtest.h>

#include "xmpp/jid.h"

namespace xmpp {
namespace {

TEST(Element, WritesAttributesInOrderAndDeclaresOnlyNamespacesThatChange) {
  Element iq("jabber:client", "iq");
  // Setting "type" again replaces its value and keeps its first place.
  iq.setAttr("type", "get").setAttr("id", "1").setAttr("type", "set");
  Element& query = iq.addChild("game", "query");
  iq.addChild("after");
  // addTextChild returns the parent, so all three are children of query. The last has no namespace
  // and must undo the inherited one with xmlns="".
  query.addTextChild("a", "1").addTextChild("b", "").addChild("", "plain");

  EXPECT_EQ(iq.toString(),
            R"(<iq type="set" id="1"><query xmlns="game"><a>1</a><b/><plain xmlns=""/></query><after/></iq>)");
}

TEST(Element, AnyTextSurvivesTheWire) {
  // A parser turns a bare tab or line break in an attribute into a space, and a bare carriage
  // return in text into a newline, so these survive only if escaped.
  const std::string text = "</a>&amp; \"'\t\r\n]]> \xC3\xA9";
  const Element sent = Element("ns", "a").setAttr("v", text).setText(text);
  EXPECT_EQ(parseElement(sent.toString()), sent);
}

TEST(Element, DropsControlCharactersThatWouldEndTheStream) {
  // The length is given because the text holds a null; the literal is split so that "b" is not
  // read as part of the hex escape.
  EXPECT_EQ(escape(std::string("a\0\x1B"
                               "b",
                               4)),
            "ab");
}

TEST(Element, FindsChildrenByNamespaceWhateverTheirPrefix) {
  const Element iq = parseElement("<iq xmlns:g='game'>x<g:n>1</g:n><n>2</n>y<n xmlns='game'>3</n></iq>").value();
  EXPECT_EQ(iq.text(), "xy");
  // Without a namespace the search uses that of the parent, here none, so g:n is passed over.
  EXPECT_EQ(iq.childText("n"), "2");
  ASSERT_EQ(iq.children("game", "n").size(), 2u);
  EXPECT_EQ(iq.children("game", "n")[1]->text(), "3");
  EXPECT_EQ(iq.child("other", "n"), nullptr);
}

TEST(Element, ParsesExactlyOneElement) {
  for (const char* text : {"", "text", "<a>", "<a/><b/>", "<a></b>", "<p:a/>"})
    EXPECT_FALSE(parseElement(text)) << text;
}

TEST(Jid, SplitsAndNormalises) {
  // The first slash starts the resource, which may hold "@" and "/" and keeps its case.
  const Jid jid("Ann@Game.Test/Vyn/a@b");
  EXPECT_EQ(jid.node(), "ann");
  EXPECT_EQ(jid.domain(), "game.test");
  EXPECT_EQ(jid.resource(), "Vyn/a@b");
  EXPECT_EQ(jid.bare().str(), "ann@game.test");
  EXPECT_EQ(Jid("svc/r").str(), "svc/r");
}

TEST(Jid, WhatIsNoAddressIsEmpty) {
  for (const char* text : {"", "ann@", "/r", "a@b@c", "a b@c", "a@b c", "<a>@b"}) EXPECT_EQ(Jid(text), Jid()) << text;
}

}  // namespace
}  // namespace xmpp
