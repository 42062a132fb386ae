#pragma once
// The program's class API as a recording fake: the texts it took, and scripted answers.
#include "component/apivyl.h"

#include <QStringList>
#include <functional>

namespace dalvora::test {

class FakeApiVYL final : public component::ApiVYLFactory {
public:
    struct State {
        bool present = true;          // the program runs
        std::optional<qint32> client = 7; // ConnexionInformatique's answer; none: the call fails
        bool messagesGetThrough = true;
        QStringList texts;            // MessageOCXVYL, in order
        QList<qint32> disconnections;
        QList<component::ClassVYL*> callbacks;
        int creations = 0;
        // Runs inside MessageOCXVYL with its text: what reaches the host while its call waits.
        std::function<void(const QString&)> duringMessage;
    };

    std::unique_ptr<component::ApiVYL> create(QString& error) override
    {
        ++state.creations;
        if (!state.present) {
            error = QStringLiteral("VYLCTI.API absent");
            return nullptr;
        }
        return std::make_unique<Api>(state);
    }

    State state;

private:
    class Api final : public component::ApiVYL {
    public:
        explicit Api(State& e) : m_state(e) {}
        std::optional<qint32> ConnexionInformatique(component::ClassVYL& callback, QString& error) override
        {
            if (!m_state.client)
                error = QStringLiteral("appel refusé");
            else
                m_state.callbacks << &callback;
            return m_state.client;
        }
        bool MessageOCXVYL(const QString& message) override
        {
            if (!m_state.messagesGetThrough)
                return false;
            m_state.texts << message;
            if (m_state.duringMessage)
                m_state.duringMessage(message);
            return true;
        }
        void DeconnexionInformatique(qint32 client) override { m_state.disconnections << client; }

    private:
        State& m_state;
    };
};

} // namespace dalvora::test
