#include "platform/event_hook.h"

#include <utility>

namespace kw {

EventHook::EventHook(QObject* watched, QEvent::Type type, std::function<void()> handler)
    : QObject(watched), type_(type), handler_(std::move(handler))
{
    watched->installEventFilter(this);
}

void EventHook::on(QObject* watched, QEvent::Type type, std::function<void()> handler)
{
    new EventHook(watched, type, std::move(handler));
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == type_)
        handler_();
    return QObject::eventFilter(watched, event);
}

} // namespace kw
