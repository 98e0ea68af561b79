#pragma once

#include "runtime/core/Error.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zobolegs {

// Makers of the classes that the configuration names as values (module settings classes, the module
// sequences, the progress engines), keyed by their qualified name. The game's classes register here at
// start-up, before the configuration is initialised; the framework never includes them, it only names them.
template <class Base> class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Base>()>;

    // A second registration under one name replaces the first.
    static void add(const std::string& name, Factory factory) { table()[name] = std::move(factory); }
    template <class Derived> static void add(const std::string& name) {
        add(name, [] { return std::shared_ptr<Base>(std::make_shared<Derived>()); });
    }
    static void remove(std::string_view name) {
        if (auto it = table().find(name); it != table().end()) table().erase(it);
    }
    static bool contains(std::string_view name) { return table().contains(name); }

    // A new object of the class registered under `name`.
    static std::shared_ptr<Base> create(std::string_view name) {
        const auto it = table().find(name);
        if (it == table().end() || !it->second)
            throw runtime::Error("ClassRegistry.create() : no class is registered under the name \"" +
                                 std::string(name) + "\".");
        return it->second();
    }

private:
    // Built on first use, so registration never depends on the order of static initialisation.
    static std::map<std::string, Factory, std::less<>>& table() {
        static std::map<std::string, Factory, std::less<>> classes;
        return classes;
    }
};

// A class taken as a value: its qualified name ("mod_0_0_0::Initializer"). Two references are the same
// class when their names are equal; objects are made through the ClassRegistry of the wanted base.
class ClassRef {
public:
    ClassRef() = default;
    explicit ClassRef(std::string qualifiedName) : name_(std::move(qualifiedName)) {}

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    bool operator==(const ClassRef&) const = default;

    template <class Base> bool isRegistered() const { return ClassRegistry<Base>::contains(name_); }
    template <class Base> std::shared_ptr<Base> create() const { return ClassRegistry<Base>::create(name_); }

private:
    std::string name_;
};

// A module settings class as a value (what the loader is asked to load).
using InitializerClass = ClassRef;

} // namespace zobolegs
