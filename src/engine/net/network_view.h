#pragma once

#include <functional>
#include <map>

#include "engine/core/listener.h"
#include "engine/net/payload.h"
#include "engine/scene/component.h"

namespace engine {

/// One message of a view's stream. It has the shape that the view's own components write.
class StreamReader {
public:
    StreamReader(const Payload& values, double sentAt) : m_values(values), m_sentAt(sentAt) {}

    template <class T>
    const T& Next() {
        return std::get<T>(m_values.at(m_next++));
    }

    /// In network time.
    double sentAt() const { return m_sentAt; }

private:
    const Payload& m_values;
    double m_sentAt;
    std::size_t m_next = 0;
};

/// A component whose state flows from a view's owner to its replicas. It writes the same types every time.
class NetworkObserved {
public:
    virtual ~NetworkObserved() = default;
    virtual void WriteStream(Payload& stream) const = 0;
    virtual void ReadStream(StreamReader& stream) = 0;
};

/// Who may make a remote call.
enum class Caller { Owner, AnyMember };

/// Gives an object an id and an owner, with or without a room. In a room the views of one id are one object: calls
/// and streams pass between them while they are enabled.
class NetworkView final : public Component {
public:
    /// In the order of their values in the stream.
    std::vector<Ref<NetworkObserved>> observed;

    static void Describe(TypeBuilder<NetworkView>& type);

    /// Until it is given the id of a room's view it has one of its own, from 1001, and a fresh one for each life.
    int id() const;
    void SetId(int id);

    /// The actor who speaks for it: the master for a view that the room owns, and 1 without a room.
    int owner() const;
    bool isRoomOwned() const;

    /// Without a room every view is this game's.
    bool isMine() const;

    /// Makes the call on the other members' views of this id. Nothing happens for a view that no room shares.
    void Call(std::string_view name, Payload arguments) const;

    /// From now on, calls of that name reach the method, provided that the sender and the arguments' types fit.
    template <class... Params>
    void Answer(std::string_view name, Caller caller, const BoundMethod<void, Params...>& method) {
        const Listener<std::decay_t<Params>...> listener(method);
        const auto invoke = [listener](const Payload& values) {
            const auto arguments = Unpack<std::decay_t<Params>...>(values);
            if (arguments) {
                std::apply(listener, *arguments);
            }
            return arguments.has_value();
        };
        m_answers.insert_or_assign(std::string(name), Answerer{caller, invoke});
    }

    /// The actor whose call is being answered, for an answer that must know who asks. 0 outside an answer.
    int caller() const { return m_caller; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Network;

    struct Answerer {
        Caller caller;
        std::function<bool(const Payload&)> invoke;
    };

    Payload WriteStream() const;
    void ReceiveStream(const Payload& values, double sentAt) const;
    void ReceiveCall(const std::string& name, const Payload& arguments, int sender) const;

    mutable int m_id = 0;
    mutable int m_caller = 0;
    bool m_hasLived = false;
    std::map<std::string, Answerer, std::less<>> m_answers;
};

/// A component that works through the view on its own node, or the nearest above.
class ViewComponent : public Component {
protected:
    NetworkView& view() const;

private:
    mutable Ref<NetworkView> m_view;
};

}  // namespace engine
