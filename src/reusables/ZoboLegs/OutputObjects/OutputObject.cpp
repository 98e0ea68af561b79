/*
 * Reduces each operation to one notice without further state; only unload() has an order to keep,
 * with beginUnload() turning away repeated calls.
 */
#include "reusables/ZoboLegs/OutputObjects/OutputObject.hpp"

#include "reusables/ZoboLegs/OutputObjects/OutputObjectEvents.hpp"

namespace zobolegs {

OutputObject::~OutputObject() = default;

void OutputObject::play(bool) {
    dispatchEvent(OutputObjectEvents::PLAY);
}

void OutputObject::pause() {
    dispatchEvent(OutputObjectEvents::PAUSE);
}

void OutputObject::resume() {
    dispatchEvent(OutputObjectEvents::RESUME);
}

void OutputObject::stop() {
    dispatchEvent(OutputObjectEvents::STOP);
}

void OutputObject::unload() {
    if (!beginUnload(this)) return;
    unloading();
    dispatchEvent(OutputObjectEvents::UNLOAD);
    afterUnloadNotice();
}

void OutputObject::_load() {
    dispatchEvent(OutputObjectEvents::LOAD);
}

// The platform's event is not passed on, so an override must read any error text from it itself.
void OutputObject::_loadError(runtime::Event&) {
    dispatchEvent(OutputObjectEvents::LOAD_ERROR);
}

void OutputObject::_loaded(runtime::Event&) {
    dispatchEvent(OutputObjectEvents::LOADED);
}

} // namespace zobolegs
