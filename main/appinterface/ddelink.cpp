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
    : m_s(std::move(services)), m_lab(bus, delayMs), m_pusher(bus, delayMs),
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
    // The event goes out at once, with the topic and item of this moment; a partner that is
    // away or refuses it is traced when its answer comes.
    auto failed = [this](const QString& description) { traceError(description); };
    const QString field = m_s.ChampDDE.trimmed();
    if (!field.isEmpty())
        m_pusher.poke(m_s.dde.TopicDDE, field, message, failed);
    else
        m_pusher.execute(m_s.dde.TopicDDE, message, failed);
}

void ApplicationDdeLink::traceError(const QString& text) { m_s.trace.TracerEvtAppli(text, -1); }

} // namespace dalvora::appinterface
