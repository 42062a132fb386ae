/*
 * Checks the texts entered for a station and, when all pass, stores them as settings. CdeOk_Click
 * runs the four checks in turn; the first that fails shows an error, emits focusRequested for its
 * box and ends the click with nothing stored. The checks read the public fields, which must be
 * filled beforehand, and the extension check may also fill one itself.
 */
#include "foundation/installation.h"
#include "foundation/waits.h"

#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/numbers.h"

namespace dalvora::foundation {

namespace {

using sections::kConnexion;
using sections::kTelephone;
namespace k = keys;

// IsNumeric: the whole text, blanks around it allowed, is a number; an empty text is not.
bool isNumeric(const QString& text)
{
    return platform::toDouble(text).has_value();
}

// "jEAN" gives "Jean" and "JEAN-PAUL" gives "Jean-paul"; an empty text stays empty.
QString firstCapital(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace

FrmInstallation::FrmInstallation(Settings& settings, const Texts& texts, UserQuestions& questions, QObject* parent)
    : QObject(parent), m_settings(settings), m_texts(texts), m_questions(questions)
{
}

void FrmInstallation::fail(const QString& text, InstallationField field)
{
    m_questions.errorMessage(waits::kInstallationFailed, text, m_texts.ReadString(textids::kError));
    Q_EMIT focusRequested(field);
}

bool FrmInstallation::verification_abonne()
{
    if (isNumeric(fields.NumAbonneTxt))
        return true;
    fail(m_texts.ReadString(textids::kMailboxNumberMustBeNumber), InstallationField::NumAbonneTxt);
    return false;
}

bool FrmInstallation::verification_telephone()
{
    // In CdeOk_Click the mailbox has passed its own check by now, so the copy is numeric: mailbox
    // 2041 with a blank extension gives extension 2041. The signal lets the window show the new
    // value.
    if (fields.NumPoste.trimmed().isEmpty()) {
        fields.NumPoste = fields.NumAbonneTxt;
        Q_EMIT fieldsChanged();
    }
    if (isNumeric(fields.NumPoste))
        return true;
    fail(m_texts.ReadString(textids::kExtensionMustBeNumber), InstallationField::NumPoste);
    return false;
}

bool FrmInstallation::verification_identification()
{
    if (fields.NomTxt.isEmpty()) {
        fail(m_texts.ReadString(textids::kEnterYourNameAndFirst), InstallationField::NomTxt);
        return false;
    }
    // The message is the same as for the name; only the focus tells which box is empty.
    if (fields.PrenomTxt.isEmpty()) {
        fail(m_texts.ReadString(textids::kEnterYourNameAndFirst), InstallationField::PrenomTxt);
        return false;
    }
    return true;
}

bool FrmInstallation::verification_serveur()
{
    if (!fields.IPServeur.trimmed().isEmpty())
        return true;
    fail(m_texts.ReadString(textids::kEnterNameOfCTIServer), InstallationField::IPServeur);
    return false;
}

bool FrmInstallation::CdeOk_Click()
{
    // The || stops at the first failure, so one click shows at most one message.
    if (!verification_abonne() || !verification_telephone() || !verification_identification()
        || !verification_serveur())
        return false;
    const Settings& s = m_settings;
    s.EcrireGestion(kConnexion, k::kNameServeur, fields.IPServeur);
    s.EcrireParam(kConnexion, k::kNameBv, fields.NumAbonneTxt);
    s.EcrireParam(kTelephone, k::kTel, fields.NumPoste);
    s.EcrireParam(kConnexion, k::kNom, fields.NomTxt.toUpper());
    s.EcrireParam(kConnexion, k::kPrenom, firstCapital(fields.PrenomTxt));
    s.writeParamCode(QString());
    // The flags are written after the values they vouch for.
    s.EcrireGestion(kConnexion, k::kIdentification, values::kOui);
    s.EcrireGestion(kConnexion, k::kConfig, values::kOui);
    s.EcrireGestion(kConnexion, k::kInitConfig, QStringLiteral("1"));
    // Nothing here sets this back to false, so a later click that fails leaves it true.
    m_validated = true;
    return true;
}

} // namespace dalvora::foundation
