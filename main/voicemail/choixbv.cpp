#include "choixbv.h"

#include "voicemailcommands.h"
#include "majboite.h"
#include "foundation/durations.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"

#include <QEventLoop>
#include <QTimer>

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

ChoixBv::ChoixBv(MajBoite& tables, const VoiceMailCommands& commandes,
                 foundation::UserQuestions& questions, const foundation::Texts& texts,
                 const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_tables(tables), m_commands(commandes), m_questions(questions),
      m_texts(texts), m_durations(durations)
{
}

void ChoixBv::populate(const QString& exclue)
{
    m_rows.clear();
    for (qsizetype i = 1; i <= m_tables.NbAbonnes(); ++i) {
        const AbonneRecord& a = m_tables.abonne(i);
        if (a.MasqueAbo || (!exclue.isNull() && a.NumeroBV == exclue))
            continue;
        m_rows.append({a.NomAbo + QLatin1Char(' ') + a.PrenomAbo, a.NumeroBV});
    }
    Q_EMIT rowsChanged();
}

void ChoixBv::load(const QString& exclue)
{
    m_choice.clear();
    // An empty mailbox leaves nobody out.
    populate(exclue.isEmpty() ? QString() : exclue);
}

void ChoixBv::refresh()
{
    if (m_waiting)
        return;
    m_waiting = true;
    Q_EMIT waitCursor(true);
    m_tables.setDateListeACD(false);
    m_rows.clear();
    Q_EMIT rowsChanged();
    m_commands.requestSubscriberList();

    QEventLoop attente;
    QTimer delai;
    delai.setSingleShot(true);
    bool recue = false;
    connect(&delai, &QTimer::timeout, &attente, &QEventLoop::quit);
    const auto fin = connect(&m_tables, &MajBoite::dateListeACDChanged, &attente, [&](bool r) {
        if (r) {
            recue = true;
            attente.quit();
        }
    });
    delai.start(m_durations.subscriberListWait);
    if (!m_tables.DateListeACD())
        attente.exec();
    else
        recue = true;
    disconnect(fin);
    if (!recue)
        m_questions.messageErreur(m_texts.ReadString(textids::kSubscriberListHasNotArrived) + kCrLf + m_texts.ReadString(textids::kListShownIsLastOne), m_texts.ReadString(textids::kSubscriberList));
    populate(QString());
    Q_EMIT waitCursor(false);
    m_waiting = false;
}

bool ChoixBv::validate(std::optional<int> rowFor)
{
    if (!rowFor || *rowFor < 0 || *rowFor >= m_rows.size()) {
        m_questions.message(m_texts.ReadString(textids::kSelectSubscriberInList) + kCrLf, m_texts.ReadString(textids::kChoosingMailbox));
        return false;
    }
    m_choice = m_rows.at(*rowFor).boite;
    Q_EMIT hideWindow();
    return true;
}

void ChoixBv::cancel()
{
    m_choice.clear();
    Q_EMIT hideWindow();
}

} // namespace dalvora::voicemail
