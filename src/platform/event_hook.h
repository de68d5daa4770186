#pragma once
// Runs a handler when a widget receives one kind of event, for the historic
// events Qt gives no signal for (a double click on a label, a control getting
// or losing the focus). The hook belongs to the watched object and goes with it.

#include <QEvent>
#include <QObject>

#include <functional>

namespace kw {

class EventHook : public QObject {
public:
    // Installs the hook on `watched`; the event still reaches the widget.
    static void on(QObject* watched, QEvent::Type type, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventHook(QObject* watched, QEvent::Type type, std::function<void()> handler);
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace kw
