#pragma once
// The program's class API as a recording fake: the texts it took, and scripted answers.
#include "component/apivyl.h"

#include <QStringList>

namespace dalvora::test {

class FakeApiVYL final : public component::FabriqueApiVYL {
public:
    struct Etat {
        bool present = true;          // the program runs
        std::optional<qint32> client = 7; // ConnexionInformatique's answer; none: the call fails
        bool messagesPassent = true;
        QStringList textes;           // MessageOCXVYL, in order
        QList<qint32> deconnexions;
        QList<component::ClassVYL*> rappels;
        int creations = 0;
    };

    std::unique_ptr<component::ApiVYL> creer(QString& erreur) override
    {
        ++etat.creations;
        if (!etat.present) {
            erreur = QStringLiteral("VYLCTI.API absent");
            return nullptr;
        }
        return std::make_unique<Api>(etat);
    }

    Etat etat;

private:
    class Api final : public component::ApiVYL {
    public:
        explicit Api(Etat& e) : m_etat(e) {}
        std::optional<qint32> ConnexionInformatique(component::ClassVYL& rappel, QString& erreur) override
        {
            if (!m_etat.client)
                erreur = QStringLiteral("appel refusé");
            else
                m_etat.rappels << &rappel;
            return m_etat.client;
        }
        bool MessageOCXVYL(const QString& message) override
        {
            if (!m_etat.messagesPassent)
                return false;
            m_etat.textes << message;
            return true;
        }
        void DeconnexionInformatique(qint32 client) override { m_etat.deconnexions << client; }

    private:
        Etat& m_etat;
    };
};

} // namespace dalvora::test
