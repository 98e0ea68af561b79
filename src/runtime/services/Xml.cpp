/*
 * Wraps pugixml in a document that owns the tree and light element handles that point into it.
 * Xml::parse fills a document or throws, parseFile reads the text first, and callers then walk
 * from root through child and children. Strings are returned as copies, so they may outlive the
 * document, unlike the elements.
 */
#include "runtime/services/Xml.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/Files.hpp"

#include <pugixml.hpp>

namespace runtime {

std::string XmlElement::name() const {
    return node_.name();
}

std::string XmlElement::text() const {
    return node_.text().get();
}

std::optional<std::string> XmlElement::attribute(std::string_view name) const {
    // pugixml wants a terminated C string, which a string_view need not be.
    const pugi::xml_attribute found = node_.attribute(std::string(name).c_str());
    // An attribute that is present but empty gives an empty string, not nothing, so attributeOr
    // uses its fallback only when the attribute is absent.
    if (!found) return std::nullopt;
    return std::string(found.value());
}

std::string XmlElement::attributeOr(std::string_view name, std::string_view fallback) const {
    return attribute(name).value_or(std::string(fallback));
}

std::vector<std::pair<std::string, std::string>> XmlElement::attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const pugi::xml_attribute a : node_.attributes())
        all.emplace_back(a.name(), a.value());
    return all;
}

XmlElement XmlElement::child(std::string_view name) const {
    // The type test skips comments and text, which are child nodes too.
    for (const pugi::xml_node c : node_.children())
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) return XmlElement(c);
    return {};
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> found;
    for (const pugi::xml_node c : node_.children())
        if (c.type() == pugi::node_element && (name.empty() || name == c.name()))
            found.push_back(XmlElement(c));
    return found;
}

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
// Moving passes on the pointer and leaves the tree in place, so existing elements stay valid. The
// moved-from document holds null, and root must not be called on it.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::root() const {
    return XmlElement(document_->document_element());
}

XmlDocument Xml::parse(std::string_view text, std::string_view sourceName) {
    XmlDocument doc;
    const pugi::xml_parse_result result =
        doc.document_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result)
        throw Error("Xml.parse: " + std::string(sourceName) + " is not valid XML: " + result.description() +
                    " at byte " + std::to_string(result.offset));
    // Ensures that root gives a real element for every document returned from here.
    if (!doc.document_->document_element())
        throw Error("Xml.parse: " + std::string(sourceName) + " has no root element");
    return doc;
}

XmlDocument Xml::parseFile(const std::string& path, std::size_t maxBytes) {
    return parse(Files::readText(path, maxBytes), "\"" + path + "\"");
}

} // namespace runtime
