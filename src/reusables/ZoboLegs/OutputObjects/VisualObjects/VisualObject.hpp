#pragma once

#include "reusables/ZoboLegs/Input/InputController.hpp"
#include "reusables/ZoboLegs/OutputObjects/OutputObject.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/LibraryClass.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectInitializer.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class SymbolLibrary;
}

namespace zobolegs {

class GraphicsFileLoader;
class VisualObjectStyle;

// One clip of the display tree with its looks, its input and its lifetime, taken from exactly one source
// of its settings record: a graphics file (loaded into a new wrapper clip named "container" that is added
// to the record's container), a class of a loaded file's library (a new instance added to the container),
// or a clip already on the display tree (adopted unchanged).
//
// Three clips matter:
//   outer clip   what the object owns on the tree: the wrapper, the library instance or the adopted clip;
//   content()    the usable clip: the loaded root clip inside the wrapper, else the outer clip;
//   style clip   what receives alpha and filters of the looks (visualStyleMC()).
//
// Building: always through create() / make<T>(), which construct the object and then run its start
// (initialize()), so that readiness reached during the start (an adopted clip, a library instance in a
// container on the stage) calls the derived class's overrides. Events of the start, by source:
//   file:     "loadOutputObject" (inside create); "OutputObjectLoaded" on a later turn; "outputObjectAdded"
//             when the wrapper reaches the stage (at once when the container is on it); "enabled";
//   failure:  "loadOutputObject"; "outputObjectLoadError"; nothing further;
//   library:  "createFromLibrary"; "outputObjectAdded"; "enabled" (inside create when on the stage);
//   adopted:  "outputObjectAdded"; "enabled" (inside create).
// The record's ready handler is the object's first listener, so it runs first at "outputObjectAdded".
//
// Input: listeners for InputEvent types are served by one relay from the input controllers, which
// passes input on only while the object is enabled and its input is not locked. The object's own types
// (its events class) may be listened for at any time; any other type needs the outer clip (else the
// content error). The routing hangs on the dispatcher's listening hooks, so it holds however a
// listener is added (also through an EventDispatcher&). Every listener is removed at unload.
//
// Unload may be called in any state, also before a load completes and from inside a dispatch; the object
// then stays alive until the end of the current event turn. "unloadOutputObject" is its last event and
// reaches no listener.
class VisualObject : public OutputObject {
protected:
    // Only create() and make<T>() build visual objects; derived constructors take the key and pass it on.
    class ConstructionKey {
        explicit ConstructionKey() = default;
        friend class VisualObject;
    };

public:
    static inline const std::string LOADED_FROM_FILE = "loadedFromFile";
    static inline const std::string LOADED_FROM_LIBRARY = "loadedFromLibrary";
    static inline const std::string ALREADY_ON_STAGE = "alreadyOnStage";

    static inline const std::string CONTENT_ERROR =
        "VisualObject._content not loaded. Use VisualObjectEvents.LOADED or "
        "VisualObjectEvents.ADDED_TO_STAGE "
        "to access VisualObject methods/properties that depend on VisualObject._content.";

    VisualObject(ConstructionKey, VisualObjectInitializerPtr initializer);
    ~VisualObject() override;

    static std::shared_ptr<VisualObject> create(VisualObjectInitializerPtr initializer);
    // Builds a derived class: T's constructor takes (ConstructionKey, args...). The start runs after the
    // whole constructor chain, so its virtual calls reach T.
    template <class T, class... Args> static std::shared_ptr<T> make(Args&&... args) {
        auto object = std::make_shared<T>(ConstructionKey{}, std::forward<Args>(args)...);
        static_cast<VisualObject&>(*object).initialize();
        return object;
    }

    // Passes the pressed flag to every input controller.
    void setIsPressed(bool pressed);

    // --- Looks and state ---
    virtual void show();
    virtual void hide();
    virtual void enable();
    virtual void disable();
    virtual void lockInput();
    virtual void unlockInput();
    void refreshVisualStyle();
    double disabledAlpha() const;
    void setDisabledAlpha(double alpha);
    double enabledAlpha() const;
    void setEnabledAlpha(double alpha);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use);
    bool enabled() const { return _enabled; }
    bool inputLocked() const { return _inputLocked; }
    bool contentAvailable() const { return _contentAvailable; }

    // --- Clips ---
    // The usable clip; null before there is an outer clip and after unload.
    virtual std::shared_ptr<runtime::MovieClip> content() const;
    // The clip the object owns on the display tree (see the class comment).
    const std::shared_ptr<runtime::MovieClip>& outerClip() const { return outer_; }
    const std::shared_ptr<runtime::DisplayObject>& visualStyleMC() const { return _visualStyleMC; }
    // Null raises runtime::Error; a clip replaces the style clip without refreshing the look.
    void setVisualStyleMC(std::shared_ptr<runtime::DisplayObject> clip);

    // --- Identity and library ---
    const std::string& name() const { return name_; }
    const std::string& loadType() const { return _loadType; }
    // The loaded file's library; null for other loads and before the file is read.
    const std::shared_ptr<const runtime::SymbolLibrary>& applicationDomain() const {
        return applicationDomain_;
    }
    // The class of that name in the loaded file's library (errors as fixed messages).
    LibraryClass getLibraryClass(const std::string& className) const;
    const VisualObjectInitializerPtr& initializer() const { return initializer_; }

    // --- Timeline of the outer clip, then the base announcement ---
    void play(bool restartIfPlaying = false) override;
    void pause() override;
    void resume() override;
    void stop() override;

    // --- Gamepad controllers (used only with gamepad input on) ---
    void addGamepadInput(int gamepadCode);
    void removeGamepadInput();

    const std::vector<std::shared_ptr<InputController>>& inputControllers() const {
        return _inputControllers;
    }

protected:
    // Construction steps after the constructor chain: controllers, name, source choice.
    virtual void initialize();

    // The input relay.
    virtual void _visualObjectEventsListener(runtime::Event& event);
    void _load() override;
    void _loadError(runtime::Event& error) override;
    void _loaded(runtime::Event& event) override;
    // Readiness; a derived class calls the base first and then adds its own steps.
    virtual void _addedToStage();
    // Enables when readyForEnabling() and not enabled.
    virtual void enableIfReady();
    virtual bool readyForEnabling() const { return readyForEnabling_; }
    // Raises the content error when there is no outer clip.
    void _enforceContentAvailability() const;
    // Whether a type is the object's own (its events class).
    bool hasOwnEvent(const std::string& type) const;

    // The routing of listeners: a foreign type needs the outer clip, an input type is relayed from the
    // controllers, another foreign type from the usable clip.
    void listenerAdding(const std::string& type) override;
    void listenerAdded(const std::string& type) override;
    void listenerRemoved(const std::string& type) override;
    void unloading() override;

    // Weak for the same reason as the record's: the container is above the object in the tree.
    std::weak_ptr<runtime::DisplayObjectContainer> _container;
    std::string _loadType;
    std::vector<std::shared_ptr<InputController>> _inputControllers;
    std::unique_ptr<VisualObjectStyle> _visualObjectStyle;
    std::shared_ptr<runtime::DisplayObject> _visualStyleMC;
    bool _enabled = false;
    bool _inputLocked = false;
    bool _contentAvailable = false;

private:
    void createControllers();
    void adoptContent();
    void createFromLibrary();
    void addOuterClip(std::shared_ptr<runtime::MovieClip> clip);
    void onOuterAddedToStage(runtime::Event&);
    void onFileLoaded(runtime::Event& event);
    void onFileError(runtime::Event& event);
    void subscribeRelay(InputController& controller, const std::string& type);
    void unsubscribeRelay(InputController& controller, const std::string& type);
    void setControllersEnabled(bool enabled);
    std::shared_ptr<runtime::MovieClip> loadedRoot() const;
    std::string graphicsFolder() const;

    std::string fileName_;
    LibraryClass libraryClass_;
    std::shared_ptr<runtime::MovieClip> outer_;
    bool showAfterLoad_ = true;
    std::string name_;
    std::shared_ptr<const runtime::SymbolLibrary> applicationDomain_;
    EventsClass eventsClass_;
    bool readyForEnabling_ = false;
    std::string customFolder_;
    std::shared_ptr<GraphicsFileLoader> fileLoader_;
    VisualObjectInitializerPtr initializer_;
    bool useHandCursor_ = false;
    std::optional<double> pendingEnabledAlpha_;
    std::optional<double> pendingDisabledAlpha_;
};

using VisualObjectPtr = std::shared_ptr<VisualObject>;

} // namespace zobolegs
