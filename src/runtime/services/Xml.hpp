#pragma once

#include "runtime/services/Files.hpp"

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class XmlDocument;

// A read-only view of one element of an XmlDocument; valid while the document lives. An empty element
// (what a missing child gives) answers empty names, no attributes and no children.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return static_cast<bool>(node_); }
    std::string name() const;
    // The text inside the element (its first text or CDATA child), empty when there is none.
    std::string text() const;
    std::optional<std::string> attribute(std::string_view name) const;
    std::string attributeOr(std::string_view name, std::string_view fallback) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;

    // The first child element with that name (any name when empty), or an empty element.
    XmlElement child(std::string_view name = {}) const;
    // The child elements in document order, only those with the name when one is given.
    std::vector<XmlElement> children(std::string_view name = {}) const;

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node node) : node_(node) {}
    pugi::xml_node node_; // a handle into the document, which owns the node
};

class XmlDocument {
public:
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    XmlElement root() const;

private:
    friend struct Xml;
    XmlDocument();
    std::unique_ptr<pugi::xml_document> document_;
};

// XML through pugixml, with parse failures turned into runtime::Error naming the source.
struct Xml {
    static XmlDocument parse(std::string_view text, std::string_view sourceName);
    // Refuses what is no regular file of at most `maxBytes` (Files::readText).
    static XmlDocument parseFile(const std::string& path, std::size_t maxBytes = Files::DEFAULT_MAX_BYTES);
};

} // namespace runtime
