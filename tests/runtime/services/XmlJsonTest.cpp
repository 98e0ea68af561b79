/*
 * Checks the reading of XML and JSON from text. Both parsers take a source name along with the
 * text, and a parse error has to carry that name, so that a message points to the faulty file.
 */
#include "runtime/core/Error.hpp"
#include "runtime/services/Json.hpp"
#include "runtime/services/Xml.hpp"

#include <gtest/gtest.h>

using namespace runtime;

namespace {

std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    // Contains no source name, so a call that wrongly succeeds fails the searches below.
    return "no error";
}

TEST(Xml, ReadsElementsAttributesAndText) {
    // The text starts with a byte-order mark and holds a CDATA section and a comment, none of
    // which may show in the values read.
    const auto doc =
        Xml::parse("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<help><level size=\"18\"><text><![CDATA[Ce or\xC4\x83 este?]]></text>"
                   "<sound>a.mp3</sound><sound>b.mp3</sound></level><level/><!-- note --></help>",
                   "help_1_1.xml");
    const XmlElement root = doc.root();
    EXPECT_EQ(root.name(), "help");
    const auto levels = root.children("level");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].attribute("size"), "18");
    EXPECT_EQ(levels[1].attribute("size"), std::nullopt);
    EXPECT_EQ(levels[1].attributeOr("size", "24"), "24");
    EXPECT_EQ(levels[0].child("text").text(), "Ce or\xC4\x83 este?");
    EXPECT_EQ(levels[0].children("sound").size(), 2u);
    // Without a name, child() gives the first child element.
    EXPECT_EQ(levels[0].child().name(), "text");

    const XmlElement missing = root.child("nothing");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.child("deeper").text(), "") << "an absent element is safe to walk";
    EXPECT_TRUE(missing.children().empty());
}

TEST(Xml, ParseErrorsNameTheSource) {
    for (const std::string& bad :
         std::vector<std::string>{"<help><level></help>", "", "just text", "<a attr=noquotes/>"}) {
        const std::string message = errorOf([&] { Xml::parse(bad, "help_9_9.xml"); });
        EXPECT_NE(message.find("help_9_9.xml"), std::string::npos) << bad << ": " << message;
    }
}

TEST(Json, ParsesDumpsAndNamesTheSourceOnErrors) {
    const auto value = Json::parse(R"({"a": [1, 2.5, "x"], "b": {"c": true}})", "marks_rewards.txt");
    EXPECT_EQ(value["a"][1], 2.5);
    // A round trip: the dumped text must parse back to an equal value, whatever its layout.
    EXPECT_EQ(Json::parse(Json::dump(value), "again"), value);

    for (const std::string& bad : std::vector<std::string>{"{", "", "{\"a\":}", "[1,]", "nul",
                                                           std::string(Json::MAX_DEPTH + 1, '[')}) {
        const std::string message = errorOf([&] { Json::parse(bad, "marks_rewards.txt"); });
        EXPECT_NE(message.find("marks_rewards.txt"), std::string::npos)
            << bad.substr(0, 10) << ": " << message;
    }
    // Exactly MAX_DEPTH nested arrays are still accepted, so the limit itself is allowed.
    EXPECT_NO_THROW(
        Json::parse(std::string(Json::MAX_DEPTH, '[') + std::string(Json::MAX_DEPTH, ']'), "deep"));
    // The single byte FF becomes U+FFFD, the replacement character, which takes three bytes in
    // UTF-8.
    EXPECT_EQ(Json::dump(nlohmann::json("bad \xff byte")), "\"bad \xEF\xBF\xBD byte\"")
        << "invalid UTF-8 is replaced, not thrown over";
}

} // namespace
