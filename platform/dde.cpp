#include "platform/dde.h"

#include "common/dde.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace dalvora::platform {

namespace dde = common::dde;

namespace {

QString echapper(const QString& nom)
{
    if (nom.isEmpty())
        return QStringLiteral("_");
    QString r;
    const QByteArray octets = nom.toUtf8();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const char c = octets[i];
        const bool lettre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool chiffre = c >= '0' && c <= '9';
        if (lettre || (chiffre && i > 0))
            r += QLatin1Char(c);
        else
            r += u'_' + QString::number(quint8(c), 16).toUpper().rightJustified(2, u'0');
    }
    return r;
}

} // namespace

QString ddeServiceName(const QString& application)
{
    return QLatin1String(dde::kServicePrefix) + echapper(application);
}

QString ddeObjectPath(const QString& topic) { return u'/' + echapper(topic); }

QString ddeErrorDescription(int number)
{
    switch (number) {
    case dde::kErrNoAnswer: return QStringLiteral("No foreign application responded to a DDE initiate");
    case dde::kErrRefused: return QStringLiteral("Foreign application won't perform DDE method or operation");
    case dde::kErrTimeout: return QStringLiteral("Timeout while waiting for DDE response");
    case dde::kErrNoLink: return QStringLiteral("DDE method invoked with no channel open");
    default: return QStringLiteral("DDE error %1").arg(number);
    }
}

DdeLink::DdeLink(const QDBusConnection& bus, int timeoutMs) : m_bus(bus), m_timeout(timeoutMs) {}

void DdeLink::setLinkTopic(const QString& topic)
{
    m_mode = kFerme;
    m_topic = topic;
    const qsizetype barre = topic.indexOf(u'|');
    m_service = ddeServiceName(barre < 0 ? topic : topic.left(barre));
    m_chemin = ddeObjectPath(barre < 0 ? QString() : topic.mid(barre + 1));
}

bool DdeLink::setLinkMode(int mode)
{
    m_erreur = 0;
    m_description.clear();
    if (mode != kManuel) {
        m_mode = kFerme;
        return true;
    }
    m_mode = kFerme;
    if (m_topic.isEmpty() || !appeler(QStringLiteral("Ping"), {}, nullptr)) {
        // Whatever went wrong, the initiate found nobody to talk to.
        return echec(dde::kErrNoAnswer);
    }
    m_mode = kManuel;
    return true;
}

bool DdeLink::LinkRequest()
{
    if (m_mode != kManuel)
        return echec(dde::kErrNoLink);
    QVariant reponse;
    if (!appeler(QStringLiteral("Request"), {m_item}, &reponse)) {
        m_caption.clear();
        return false;
    }
    m_caption = reponse.toString();
    return true;
}

bool DdeLink::LinkPoke()
{
    if (m_mode != kManuel)
        return echec(dde::kErrNoLink);
    QVariant reponse;
    if (!appeler(QStringLiteral("Poke"), {m_item, m_caption}, &reponse))
        return false;
    return reponse.toBool() || echec(dde::kErrRefused);
}

bool DdeLink::LinkExecute(const QString& command)
{
    if (m_mode != kManuel)
        return echec(dde::kErrNoLink);
    QVariant reponse;
    if (!appeler(QStringLiteral("Execute"), {command}, &reponse))
        return false;
    return reponse.toBool() || echec(dde::kErrRefused);
}

bool DdeLink::appeler(const QString& methode, const QVariantList& arguments, QVariant* reponse)
{
    m_erreur = 0;
    m_description.clear();
    if (!m_bus.isConnected())
        return echec(dde::kErrNoAnswer);
    QDBusMessage appel =
        QDBusMessage::createMethodCall(m_service, m_chemin, QLatin1String(dde::kTopicInterface), methode);
    appel.setAutoStartService(false);
    appel.setArguments(arguments);
    const QDBusMessage r = m_bus.call(appel, QDBus::BlockWithGui, m_timeout);
    if (r.type() == QDBusMessage::ErrorMessage) {
        const QString nom = r.errorName();
        if (nom == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
            nom == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
            return echec(dde::kErrTimeout);
        if (nom == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
            nom == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
            nom == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
            // The partner went away: the conversation is over.
            m_mode = kFerme;
            return echec(dde::kErrNoAnswer);
        }
        return echec(dde::kErrRefused, r.errorMessage());
    }
    if (reponse)
        *reponse = r.arguments().value(0);
    return true;
}

bool DdeLink::echec(int numero, const QString& description)
{
    m_erreur = numero;
    m_description = description.isEmpty() ? ddeErrorDescription(numero) : description;
    return false;
}

DdeServer::DdeServer(const QDBusConnection& bus, const QString& application, const QString& topic,
                     DdeTopicHandler& handler, QObject* parent)
    : QObject(parent), m_bus(bus), m_service(ddeServiceName(application)), m_chemin(ddeObjectPath(topic)),
      m_handler(handler)
{
    if (!m_bus.isConnected()) {
        m_erreur = QStringLiteral("Bus de session absent : ") + m_bus.lastError().message();
        return;
    }
    m_objet = m_bus.registerObject(m_chemin, QLatin1String(dde::kTopicInterface), this,
                                   QDBusConnection::ExportAllSlots);
    if (!m_objet) {
        m_erreur = QStringLiteral("Objet %1 non enregistre").arg(m_chemin);
        return;
    }
    if (!m_bus.registerService(m_service)) {
        m_erreur = QStringLiteral("Nom %1 non obtenu : %2").arg(m_service, m_bus.lastError().message());
        return;
    }
    m_enService = true;
}

DdeServer::~DdeServer()
{
    if (m_enService)
        m_bus.unregisterService(m_service);
    if (m_objet)
        m_bus.unregisterObject(m_chemin);
}

bool DdeServer::Execute(const QString& command) { return m_handler.execute(command); }

QString DdeServer::Request(const QString& item)
{
    if (std::optional<QString> texte = m_handler.request(item))
        return *texte;
    sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No answer for item ") + item);
    return {};
}

bool DdeServer::Poke(const QString& item, const QString& data) { return m_handler.poke(item, data); }

} // namespace dalvora::platform
