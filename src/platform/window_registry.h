#pragma once
// The window registry: which of the program's windows are loaded.
//
// Every window registers itself under its historic name when it is created
// and leaves when it is destroyed. The historic "window open" flags, the close
// order of the frame and the resize order are questions to this registry,
// never flags kept by hand. Modules that must unload a window (opening
// another database unloads the edit screen) ask the registry by name, so they
// need no window headers.

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

namespace kw {

class WindowRegistry {
public:
    // Registers a window under its name; it leaves the registry by itself when destroyed.
    void add(const std::string& name, QWidget* window);
    QWidget* find(const std::string& name) const;
    bool isLoaded(const std::string& name) const { return find(name) != nullptr; }
    // Closes and destroys the named window (its close handlers run); false when
    // it was not loaded or its close handler refused, and then it stays.
    bool unload(const std::string& name);
    // Names of the loaded windows, oldest first.
    std::vector<std::string> loadedNames() const;

private:
    struct Entry {
        std::string name;
        QPointer<QWidget> window;
    };
    void prune() const;
    mutable std::vector<Entry> entries_;
};

WindowRegistry& windows();

} // namespace kw
