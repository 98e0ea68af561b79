#pragma once

#include "reusables/ZoboLegs/utils/PrototypeAddOns.hpp"
#include "reusables/ZoboLegs/utils/TextForm.hpp"
#include "runtime/core/Log.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace runtime {
class DisplayObject;
class MovieClip;
class TextField;
class Timer;
} // namespace runtime

namespace zobolegs {

// Small services shared by the whole framework. Static only; its one piece of state is the on-screen
// debug text field of the text debug mode.
struct Utils {
    // Character code → key code on a US layout (100 rows).
    static const std::map<int, int>& KEYCODES();
    // Label on a gamepad button → its button code ("6" and "7" are crossed over).
    static const std::map<std::string, int, std::less<>>& GAMEPAD_KEYCODES();

    // --- Debug text (shown only in the text debug mode; in every other mode these do nothing) ---

    // Puts the 800 × 200 multi-line debug field at the stage origin, on top of the stage, and makes it
    // a sink of the program's one debug output (runtime::debugLog): every debug line shows there too.
    static void initializeTextStage();
    static void clearTraces();
    // In the text debug mode, writes the value's text form to the debug output (so to the field, which
    // scrolls to its end). A callable is called for the text only then, so a trace on a busy path costs
    // nothing otherwise. No call stack is available in this runtime, so `showCallStack` adds nothing.
    template <class T> static void trace_debug(const T& value, bool /*showCallStack*/ = false) {
        if (!textDebugMode()) return;
        if constexpr (std::is_invocable_v<const T&>)
            runtime::debugLog(toText(value()));
        else
            runtime::debugLog(toText(value));
    }
    // The field, while it exists (tests and start-up).
    static std::shared_ptr<runtime::TextField> debugTextField();

    // --- Keys ---

    // The key code of the first character of `character` (or of a character code); with `numpad`, the
    // numeric keypad's key. -1 for anything outside the tables, the empty text included.
    static int keyCodeOf(std::string_view character, bool numpad = false);
    static int keyCodeOf(int characterCode, bool numpad = false);
    static int padKeyCodeOf(std::string_view label);

    // --- Lists ---

    // The items in a random order as a new list; the argument afterwards holds that same order.
    template <class T> static std::vector<T> shuffleArray(std::vector<T>& list) {
        std::vector<T> drawn = PrototypeAddOns::drawAll(list);
        list = drawn;
        return drawn;
    }
    template <class T> static std::vector<T> shuffleVector(std::vector<T>& list) {
        return shuffleArray(list);
    }

    // The items ordered by ascending criterion (the criterion at the same index); ties keep their order.
    // Neither argument changes. The criteria must be at least as many as the items.
    template <class T>
    static std::vector<T> parallelSort(const std::vector<T>& items, const std::vector<double>& criteria) {
        checkCriteria(items.size(), criteria.size());
        std::vector<std::size_t> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return criteria[a] < criteria[b]; });
        std::vector<T> sorted;
        std::string line = "sortedList = ";
        for (std::size_t i = 0; i < order.size(); ++i) {
            sorted.push_back(items[order[i]]);
            line += (i ? "," : "") + toText(items[order[i]]);
        }
        runtime::debugLog(line);
        return sorted;
    }

    // --- Timers and clips ---

    // A timer that ticks `repeatCount` times every `intervalMs` (0: until stopped), calling `onUpdate`
    // on each tick and `onComplete` after the last; with `destroyOnEnd` it is then stopped and reset.
    // The caller may stop the returned timer; dropped, it still runs to its end, held by the current
    // scope (the screen's), and is stopped when that scope ends.
    static std::shared_ptr<runtime::Timer> delay(std::function<void()> onComplete = {},
                                                 std::function<void()> onUpdate = {},
                                                 double intervalMs = 1000, int repeatCount = 5,
                                                 bool destroyOnEnd = true);

    // Stops every clip nested in `clip`, level by level: its children at once, each child's children
    // once that child has built its next frame, and so on down. `clip` itself is left to the caller.
    static void stopClipInDepth(runtime::MovieClip& clip);

    // A new object of the target's own class (its library symbol, or the plain kind for objects made by
    // code) with the target's transform and filters; with `autoAdd`, put on top of the target's parent.
    static std::shared_ptr<runtime::DisplayObject> duplicateDisplayObject(runtime::DisplayObject& target,
                                                                          bool autoAdd = false);

    // --- Comparison ---

    // Whether both are of the same class and every property their class exposes reads equal. A class
    // opts in by offering accessorProperties() (a tuple of its readable values, objects as pointers so
    // they compare by identity); otherwise its operator== is used. Glow and blur filters compare as
    // their alternatives of runtime::Filter.
    template <class A, class B> static bool objectPropertiesAreIdentical(const A& a, const B& b) {
        if constexpr (!std::is_same_v<A, B>) {
            reportDifferentClasses();
            return false;
        } else if constexpr (isVariant<A>::value) {
            if (a.index() != b.index()) {
                reportDifferentClasses();
                return false;
            }
            return std::visit(
                [&](const auto& left) {
                    using Alt = std::decay_t<decltype(left)>;
                    return objectPropertiesAreIdentical(left, std::get<Alt>(b));
                },
                a);
        } else if constexpr (requires { a.accessorProperties(); }) {
            return a.accessorProperties() == b.accessorProperties();
        } else {
            return a == b;
        }
    }

    // --- Paths ---

    // The path with its separators made fit for TARGET_OS: on WINDOWS and ANDROID every "/" becomes the
    // current separator, on MAC and IOS every backslash does; other targets leave it as it is.
    static std::string getCorrectOSFilepath(std::string_view path);
    // What the local file layer is given: getCorrectOSFilepath, then every backslash as "/" (names composed
    // at start-up keep their backslashes, and on Linux only "/" separates).
    static std::string localFilePath(std::string_view path);

private:
    template <class T> struct isVariant : std::false_type {};
    template <class... Ts> struct isVariant<std::variant<Ts...>> : std::true_type {};

    static bool textDebugMode();
    static void appendTrace(const std::string& entry, bool showCallStack);
    static void reportDifferentClasses();
    static void checkCriteria(std::size_t items, std::size_t criteria);
};

} // namespace zobolegs
