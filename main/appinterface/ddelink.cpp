#include "appinterface/ddelink.h"

#include "appinterface/commanddecoder.h"
#include "appinterface/interfacetrace.h"
#include "common/dde.h"
#include "foundation/texts.h"

namespace dalvora::appinterface {

namespace dde = common::dde;

namespace {
// The source's DDE errors that have a dictionary text.
constexpr int kErrFormat = 1;
constexpr int kErrLinkClosed = 6;
constexpr int kErrLinksFull = 7;
constexpr int kErrPoke = 8;
constexpr int kErrMemory = 11;
} // namespace

ApplicationDdeLink::ApplicationDdeLink(Services services, const QDBusConnection& bus, int delayMs)
    : m_s(std::move(services)), m_lab(bus, delayMs),
      m_source(bus, QLatin1String(dde::kSourceApplication), QLatin1String(dde::kSourceTopic), *this)
{
}

bool ApplicationDdeLink::execute(const QString& command)
{
    if (command.size() > kCommandMax) {
        LinkError(kErrMemory);
        return false;
    }
    QString commandText = command;
    return m_s.decoder.DecoderCdeAppli(commandText, source::kDde);
}

bool ApplicationDdeLink::poke(const QString&, const QString&)
{
    // The topic takes commands only.
    LinkError(kErrPoke);
    return false;
}

void ApplicationDdeLink::LinkError(int number)
{
    int id = 0;
    switch (number) {
    case kErrFormat: id = textids::kOtherApplicationAskedForData; break;
    case kErrLinkClosed: id = textids::kOtherApplicationWentOnWith; break;
    case kErrLinksFull: id = textids::kAllDDELinksAreIn; break;
    case kErrPoke: id = textids::kDataSentWasRefused; break;
    case kErrMemory: id = textids::kNotEnoughMemoryForDDE; break;
    default: break;
    }
    const QString text = id ? m_s.texts.ReadString(id) : QStringLiteral("Error DDE : ") + QString::number(number);
    traceError(QStringLiteral(" ***** LinkError : ") + text);
}

void ApplicationDdeLink::EnvoyerDDE(const QString& message, qint32 level)
{
    if (!m_s.dde.Flag_DDE || level > m_s.dde.NiveauDDE)
        return;
    m_lab.setLinkTopic(m_s.dde.TopicDDE);
    if (!m_lab.setLinkMode(platform::DdeLink::kManual)) {
        traceError(m_lab.errorDescription());
        return;
    }
    const QString field = m_s.ChampDDE.trimmed();
    bool ok = false;
    if (!field.isEmpty()) {
        m_lab.setCaption(message);
        m_lab.setLinkItem(field);
        ok = m_lab.LinkPoke();
    } else {
        // The call itself serves the program's pending events while it waits.
        ok = m_lab.LinkExecute(message);
    }
    if (!ok)
        traceError(m_lab.errorDescription());
    m_lab.setLinkTopic(QString());
}

void ApplicationDdeLink::traceError(const QString& text) { m_s.trace.TracerEvtAppli(text, -1); }

} // namespace dalvora::appinterface
