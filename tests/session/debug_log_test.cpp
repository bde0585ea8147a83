/*
 * Feeds XML traffic to the formatter in pieces and checks the indented dump and the removal of
 * secrets. A formatter remembers its depth and any unfinished tag between calls, so each
 * independent run needs a new one.
 */
#include "session/debug_log.h"

#include <gmock/gmock.h>

namespace {

TEST(TrafficFormatter, IndentsTagsAndKeepsWhatIsUnfinished) {
  TrafficFormatter formatter;
  EXPECT_EQ(formatter.format("<a><b/>text</a><c x="), "   <a>\n     <b/>\n text\n   </a>\n");
  // Completes the tag held back by the first call. The depth then falls by two for each unmatched
  // end tag, from 3 to 1, and stops at 0.
  EXPECT_EQ(formatter.format("'1'></c></d></e>"), "   <c x='1'>\n   </c>\n </d>\n</e>\n");
  EXPECT_EQ(formatter.format(">"), "   >\n");
}

TEST(TrafficFormatter, HidesSecretsWhereverTheBytesAreSplit) {
  const std::string traffic =
      "<auth mechanism='PLAIN'>SECRET</auth><deviceid>SECRET</deviceid><deviceid_secondary>SECRET</deviceid_secondary>"
      "<token xmlns='n'>SECRET>/SECRET</token><p:signature>SECRET</p:signature><password><![CDATA[SECRET]]></password>"
      "<table_invite_password>SECRET</table_invite_password><token/>one<token></token>two<tokens>three</tokens>";
  // Cuts the traffic at every position, so that tag names, attributes and secrets all get split
  // between two calls.
  for (std::size_t split = 0; split < traffic.size(); ++split) {
    TrafficFormatter formatter;
    std::string dump = formatter.format(traffic.substr(0, split));
    dump += formatter.format(traffic.substr(split));
    ASSERT_THAT(dump, testing::Not(testing::HasSubstr("SECRET"))) << split;
    ASSERT_THAT(dump,
                testing::ContainsRegex("<deviceid>\n ## TEXT REMOVED ##\n *</deviceid>.* one\n.* two\n.* three\n"));
  }
}

}  // namespace
