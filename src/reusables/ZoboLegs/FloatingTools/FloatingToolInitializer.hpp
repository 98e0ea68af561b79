#pragma once

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Geometry.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zobolegs {

class FloatingTool;

// The record of one companion overlay: where its clip comes from (a clip of `container` adopted by
// name, or a graphics file loaded into it), whether the module wants it, and where it goes once ready.
class FloatingToolInitializer {
public:
    static inline const std::string LEFT_TOP_ALIGN = "leftTopAlign";
    static inline const std::string RIGHT_TOP_ALIGN = "rightTopAlign";
    static inline const std::string RIGHT_BOTTOM_ALIGN = "rightBottomAlign";
    static inline const std::string LEFT_BOTTOM_ALIGN = "leftBottomAlign";

    static inline const std::string NAME_AND_FILENAME_ERROR =
        "Proprietatile name si filename nu pot fi folosite simultan. Doar uneia i se poate atribui o valoare "
        "pentru un modul, iar alegerea celei folosite va indica daca zoboMC se incarca din fisier anim sau "
        "daca se foloseste un clip aflat pe scena deja";
    static inline const std::string ALIGNMENT_ERROR =
        "Valoarea pentru alignment nu este corecta. Trebuie sa se foloseasca una din constantele din "
        "FloatingToolInitializer";

    using ConstructedHandler = std::function<void(FloatingTool&)>;

    virtual ~FloatingToolInitializer() = default;

    // Unset until first given.
    const std::optional<std::string>& name() const { return name_; }
    // A non-empty name is adopted and drops the file; the empty text changes nothing.
    virtual void setName(const std::string& clipName);

    const std::optional<std::string>& filename() const { return filename_; }
    // Only once, only before any name, never empty (else the name-and-file error).
    virtual void setFilename(const std::string& file);

    const std::string& alignment() const { return alignment_; }
    void setAlignment(const std::string& value);

    std::optional<runtime::Point> location;
    // Not a number leaves the clip's own scale.
    double scale = std::numeric_limits<double>::quiet_NaN();
    bool show = false;
    ConstructedHandler floatingToolConstructedHandler;
    std::shared_ptr<runtime::DisplayObjectContainer> container;

protected:
    // For records whose file setter follows rules of their own.
    void storeFilename(const std::string& file, bool dropName);
    // Stores the name alone (the file and `show` stay as they are).
    void storeName(const std::string& clipName) { name_ = clipName; }

private:
    std::optional<std::string> name_;
    std::optional<std::string> filename_;
    std::string alignment_;
};

// The lives companion: on as soon as a number of lives above 0 is given.
class LivesInitializer : public FloatingToolInitializer {
public:
    static constexpr int MAX_MISTAKES_PER_LIFE = 15;
    static inline const std::string MISTAKES_PER_LIFE_ERROR =
        "Valoarea lui mistakesPerLife este inafara limitelor.(1-" + std::to_string(MAX_MISTAKES_PER_LIFE) +
        ")";

    int livesNumber() const { return livesNumber_; }
    void setLivesNumber(int lives);
    int mistakesPerLife() const { return mistakesPerLife_; }
    void setMistakesPerLife(int mistakes);
    // Only while no file is given: stores the name, keeping the file and `show` as they are.
    void setName(const std::string& clipName) override;
    // Only while no name is given and never empty: stores the file and empties the name; `show` stays
    // as it is. With the default file in place neither a name nor another file can be given.
    void setFilename(const std::string& file) override;

private:
    int livesNumber_ = 0;
    int mistakesPerLife_ = 1;
};

// The hourglass: on as soon as a duration above 0 is given.
class TimeLimitInitializer : public FloatingToolInitializer {
public:
    double duration() const { return duration_; }
    void setDuration(double seconds);
    // Unset means the rotating default list.
    std::optional<std::vector<std::string>> timeExpiredSoundsList;
    bool showZoboOptionsOnTimeExpired = false;
    // Only while no name is given and never empty: stores the file and empties the name; `show`
    // stays as it is.
    void setFilename(const std::string& file) override;

private:
    double duration_ = 0;
};

class RewardsSystemInitializer : public FloatingToolInitializer {};

} // namespace zobolegs
