#include "integrations/contactfolders.h"

#include "foundation/customersheet.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "integrations/crmkeys.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace dalvora::integrations {

namespace {

const QString kCountryList = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Telephony\\Country List\\");
constexpr int kLongueurSansZero = 9;

std::size_t rang(DossiersContacts::Champ c)
{
    return std::size_t(c);
}

} // namespace

void ContactVCard::Display()
{
    m_launcher.openUrl(QUrl::fromLocalFile(m_chemin));
}

QString DossiersContacts::racine() const
{
    const QString reglage = m_s.settings.LireParam(crmkeys::kSectionOutlook, crmkeys::kDossierContacts).trimmed();
    if (!reglage.isEmpty())
        return reglage;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/contacts");
}

bool DossiersContacts::OpenContactOutlook()
{
    const QString chemin = racine();
    // The connection lives while its root does and stays the configured one.
    if (m_ouvert && m_racine == chemin && QDir(chemin).exists())
        return true;
    if (m_ouvert)
        m_s.logs.TraceInfo(QStringLiteral("TROulook :  OutLookApp.Assistant is nothing "));
    else
        m_s.logs.TraceInfo(QStringLiteral("TROulook :  OutLookApp is nothing "));
    CloseContactsOutLook();
    if (!QDir(chemin).exists()) {
        m_s.logs.LogErreur(QStringLiteral(" OpenContactOutlook% "), QStringLiteral("no address book folder ") + chemin);
        return false;
    }
    m_racine = chemin;
    lireLivres();
    m_ouvert = true;
    return true;
}

void DossiersContacts::lireLivres()
{
    m_dossiers.clear();
    // Watched before they are read: a card written meanwhile is read at the next lookup.
    m_watch = std::make_unique<platform::ChangeWatch>();
    surveiller(m_racine);
    const QStringList livres = QDir(m_racine).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& livre : livres)
        parcourir(QDir(m_racine).filePath(livre), QString());
}

void DossiersContacts::surveiller(const QString& dossier)
{
    // The folder as a file of itself: its own folder watch sees names come and go, and its
    // content events on a folder report the cards written in it.
    m_watch->watch(QFile::encodeName(QDir(dossier).filePath(QStringLiteral("."))), platform::ChangeWatch::Events::Content);
}

void DossiersContacts::parcourir(const QString& chemin, const QString& nomParent)
{
    surveiller(chemin);
    Dossier dossier;
    dossier.chemin = chemin;
    dossier.NomDossier = QDir(chemin).dirName();
    dossier.NomParent = nomParent;
    const QDir dir(chemin);
    for (const QString& nom : dir.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name)) {
        const QString fichier = dir.filePath(nom);
        QFile f(fichier);
        std::optional<CarteContact> carte;
        if (f.open(QIODevice::ReadOnly))
            carte = lireVCard(f.readAll());
        if (!carte) {
            m_s.logs.TraceInfo(QStringLiteral("Carte de contact illisible, ignoree : ") + fichier);
            continue;
        }
        auto contact = std::make_shared<ContactVCard>(fichier, *carte, m_s.launcher);
        const QStringList* numeros[] = {&carte->business, &carte->companyMain, &carte->mobile, &carte->other};
        for (std::size_t i = 0; i < dossier.parNumero.size(); ++i)
            for (const QString& numero : *numeros[i])
                if (!dossier.parNumero[i].contains(numero))
                    dossier.parNumero[i].insert(numero, contact);
        ++dossier.nbContacts;
    }
    const QString nom = dossier.NomDossier;
    // A book comes before the books nested in it.
    m_dossiers.push_back(std::move(dossier));
    for (const QString& sous : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        parcourir(dir.filePath(sous), nom);
}

void DossiersContacts::CloseContactsOutLook()
{
    m_dossiers.clear();
    m_watch.reset();
    if (m_ouvert)
        m_s.logs.TraceInfo(QStringLiteral("CloseContactsOutLook : Fermeture Outlook "));
    m_ouvert = false;
    m_racine.clear();
}

std::optional<QString> DossiersContacts::codePays(const QString& numero) const
{
    for (int k = 4; k >= 1; --k) {
        if (numero.size() < k)
            continue;
        const QString nom = m_s.settings.RegLireValeur(platform::RegistryRoot::LocalMachine,
                                                       kCountryList + numero.left(k), QStringLiteral("Name"));
        if (!nom.trimmed().isEmpty())
            return QStringLiteral("+") + numero.left(k) + u' ' + numero.mid(k);
    }
    return std::nullopt;
}

std::vector<DossiersContacts::Terme> DossiersContacts::termes(QString& numero) const
{
    const QString g = numero;
    const int l = m_s.start.LenNumeroLocal;
    using C = Champ;
    if (numero.size() == l) {
        const QString n = u'(' + numero.mid(0, 2) + QStringLiteral(") ") + numero.mid(2, 2) + u' ' + numero.mid(4, 2)
            + u' ' + numero.mid(6, 2) + u' ' + numero.mid(8, 2);
        const QString i = u'+' + m_s.start.PrefixeCountry + u' ' + n;
        return {{C::Business, n}, {C::Company, n}, {C::Mobile, n}, {C::Business, i}, {C::Company, i},
                {C::Mobile, i},   {C::Business, g}, {C::Company, g}, {C::Mobile, g}};
    }
    if (numero.size() > l) {
        std::optional<QString> c = codePays(numero);
        if (!c && numero.startsWith(QLatin1String("00"))) {
            numero.remove(0, 2);
            c = codePays(numero);
        }
        const QString cc = c.value_or(g);
        return {{C::Business, cc}, {C::Business, g}, {C::Company, cc}, {C::Company, g}, {C::Mobile, cc}, {C::Mobile, g}};
    }
    return {{C::Business, g}, {C::Company, g}, {C::Mobile, g}};
}

std::shared_ptr<ContactVCard> DossiersContacts::chercher(const Dossier& dossier, QString& numero) const
{
    if (dossier.nbContacts == 0)
        return nullptr;
    const std::vector<Terme> ordre = termes(numero);
    for (const Terme& t : ordre)
        if (auto it = dossier.parNumero[rang(t.champ)].constFind(t.valeur); it != dossier.parNumero[rang(t.champ)].cend())
            return *it;
    // A number of no type of its own comes last, under the forms in the same order.
    const auto& autres = dossier.parNumero[rang(Champ::Other)];
    for (const Terme& t : ordre)
        if (auto it = autres.constFind(t.valeur); it != autres.cend())
            return *it;
    return nullptr;
}

std::shared_ptr<cti::CrmContact> DossiersContacts::FindOutlookTel(const QString& numero)
{
    if (numero.trimmed().isEmpty())
        return nullptr;
    // A card added, changed or removed since the books were read is read with them again.
    if (m_ouvert && (!m_watch || m_watch->changed()))
        lireLivres();
    // Later books are searched with the number as the earlier ones left it.
    QString copie = numero;
    for (const Dossier& dossier : m_dossiers)
        if (auto contact = chercher(dossier, copie))
            return contact;
    return nullptr;
}

void DossiersContacts::ChoisirDossierOutlook(QString& numero)
{
    if (numero.trimmed().isEmpty())
        return;
    if (numero.size() == kLongueurSansZero)
        numero.prepend(u'0');
    Q_EMIT dossierDemande(numero);
}

bool DossiersContacts::creerContact(qsizetype entree, const QString& numero)
{
    if (entree < 0 || entree >= qsizetype(m_dossiers.size()))
        return false;
    Dossier& dossier = m_dossiers[std::size_t(entree)];
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString chemin = QDir(dossier.chemin).filePath(uid + QStringLiteral(".vcf"));
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(ecrireVCard(uid, numero.trimmed())) < 0 || !f.commit()) {
        m_s.logs.LogErreur(QStringLiteral("ChoisirDossierOutlook"), f.errorString());
        return false;
    }
    CarteContact carte;
    carte.business = QStringList{numero.trimmed()};
    auto contact = std::make_shared<ContactVCard>(chemin, carte, m_s.launcher);
    dossier.parNumero[rang(Champ::Business)].insert(carte.business.first(), contact);
    ++dossier.nbContacts;
    contact->Display();
    return true;
}

} // namespace dalvora::integrations
