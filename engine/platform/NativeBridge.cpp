/*
 * Records each static call, then answers it from a handler or from the configuration. In the other
 * direction, texts for scene objects wait in the queue and are matched to an object and a
 * component only at delivery, so a target may appear or vanish in between. Handlers are keyed by
 * the exact class and method names.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformConfig.h"

namespace eng {

std::string NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                     Arguments arguments) {
    // Recorded before the handler runs, so calls the handler itself makes come later in the list.
    m_Calls.push_back(Call{std::string(className), std::string(method), arguments});
    auto found = m_Handlers.find(std::make_pair(std::string(className), std::string(method)));
    if (found != m_Handlers.end()) {
        return found->second(arguments);
    }
    // The configured fallback ignores the class: the same method name on two classes gets the same
    // text. Without a configuration the answer is empty.
    return m_Config ? m_Config->Get("native." + std::string(method)) : std::string();
}

std::string NativeBridge::GetStaticField(std::string_view className, std::string_view field) {
    // The field shares the handler table and the fallback, so a field VERSION is configured as
    // "native.field:VERSION".
    return CallStatic(className, "field:" + std::string(field));
}

// A later handler for the same class and method replaces the earlier one.
void NativeBridge::SetHandler(std::string_view className, std::string_view method, Handler handler) {
    m_Handlers.insert_or_assign(std::make_pair(std::string(className), std::string(method)),
                                std::move(handler));
}

bool NativeBridge::HasHandler(std::string_view className, std::string_view method) const {
    return m_Handlers.contains(std::make_pair(std::string(className), std::string(method)));
}

void NativeBridge::SendMessage(std::string objectName, std::string operation, std::string text) {
    // The texts are moved into the callback because it runs after this call has returned.
    // Capturing this is sound since the queue is a member and its pending callbacks go with the
    // bridge.
    m_Queue.Post([this, objectName = std::move(objectName), operation = std::move(operation),
                  text = std::move(text)] { Deliver(objectName, operation, text); });
}

// "a||b" gives "a", "" and "b". The values are views into the message, so its text must outlive
// them.
std::vector<std::string_view> NativeBridge::SplitValues(std::string_view message) {
    std::vector<std::string_view> values;
    std::size_t start = 0;
    for (std::size_t bar = message.find('|'); bar != std::string_view::npos; bar = message.find('|', start)) {
        values.push_back(message.substr(start, bar - start));
        start = bar + 1;
    }
    values.push_back(message.substr(start));
    return values;
}

std::vector<NativeBridge::Call> NativeBridge::CallsOf(std::string_view method) const {
    std::vector<Call> calls;
    for (const Call& call : m_Calls) {
        if (call.method == method) {
            calls.push_back(call);
        }
    }
    return calls;
}

void NativeBridge::Deliver(const std::string& objectName, const std::string& operation,
                           const std::string& text) {
    SceneObject* target = World::Get().Find(objectName);
    if (!target) {
        Log::Warning("Native message {} for {}: no such object", operation, objectName);
        return;
    }
    for (const std::unique_ptr<Component>& component : target->Components()) {
        const Operation* found = component->GetClassInfo().FindOperation(operation);
        // A component whose operation takes no text is passed over, and the search ends at the
        // first that does.
        if (found && found->callText) {
            found->callText(*component, text);
            return;
        }
    }
    Log::Warning("Native message {} for {}: no receiver", operation, objectName);
}

}  // namespace eng
