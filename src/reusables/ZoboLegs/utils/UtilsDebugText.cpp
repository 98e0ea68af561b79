/*
 * Mirrors the program's debug output in a text field on the stage. initializeTextStage creates the
 * field and wraps the current debug sink, and from then on each line passes through appendTrace
 * before going on. Once the field is gone, appending and clearing do nothing, but lines still
 * reach the earlier sink or stderr.
 */
#include "reusables/ZoboLegs/utils/Utils.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/DebugModes.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/display/TextField.hpp"

#include <cstdio>

namespace zobolegs {
namespace {

// The stage owns the field; this only watches it.
std::weak_ptr<runtime::TextField>& debugField() {
    static std::weak_ptr<runtime::TextField> field;
    return field;
}

} // namespace

bool Utils::textDebugMode() {
    return Defaults::DEBUG_MODE == DebugModes::DISPLAY_TEXT_DEBUG;
}

// Meant to run once: a second call would wrap the sink again and append each line twice to the
// newer field.
void Utils::initializeTextStage() {
    if (!textDebugMode()) return;
    auto field = runtime::TextField::create();
    field->setMultiline(true);
    field->setBoxSize(800, 200);
    field->setPosition(0, 0);
    runtime::Runtime::current().stage().addChild(field);
    debugField() = field;
    // The field joins the debug output: lines go on to wherever they went before.
    auto before = std::make_shared<runtime::DebugSink>();
    *before = runtime::setDebugSink([before](std::string_view line) {
        // `before` is a shared holder because setDebugSink returns the replaced sink only after
        // this lambda has been built.
        appendTrace(std::string(line), false);
        if (*before)
            (*before)(line);
        else
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
}

void Utils::clearTraces() {
    if (auto field = debugField().lock()) field->setText("");
}

std::shared_ptr<runtime::TextField> Utils::debugTextField() {
    return debugField().lock();
}

void Utils::appendTrace(const std::string& entry, bool /*showCallStack*/) {
    auto field = debugField().lock();
    if (!field) return;
    field->appendText(entry + "\n");
    field->scrollToBottom();
}

} // namespace zobolegs
