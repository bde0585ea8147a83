/*
 * Writes requests straight into the element tree. A Builder is just a pointer and a flag, so its
 * copies share one element, and the const methods still change that element. The element has to
 * outlive every builder made for it.
 */
#include "protocol/builder.h"

namespace protocol {

Builder Builder::declaring() const {
  Builder result = *this;
  result.m_declaring = true;
  return result;
}

Builder Builder::add(std::string_view name, std::string_view text) const {
  open(name).m_element->setText(text);
  return *this;
}

Builder Builder::add(std::string_view name, std::int64_t number) const { return add(name, std::to_string(number)); }

Builder Builder::addUnlessEmpty(std::string_view name, std::string_view text) const {
  return text.empty() ? *this : add(name, text);
}

Builder Builder::addEach(std::string_view name, const std::vector<std::string>& texts) const {
  for (const std::string& text : texts) add(name, text);
  return *this;
}

Builder Builder::setAttr(std::string_view name, std::string_view value) const {
  m_element->setAttr(name, value);
  return *this;
}

// The returned builder starts with the declaring flag off, so elements added inside a declared
// child carry no xmlns unless declaring() is called again.
Builder Builder::open(std::string_view name) const {
  xmpp::Element& child = m_element->addChild(name);
  if (m_declaring) child.addAttr("xmlns", child.name().ns);
  return Builder(child);
}

Builder addQuery(xmpp::Element& iq, std::string_view ns) { return Builder(iq.addChild(xmpp::Element(ns, "query"))); }

}  // namespace protocol
