#include "calls/communicationframe.h"

#include "calls/callsettings.h"
#include "cti/communicationwindow.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

#include <QStringList>
#include <cmath>

namespace dalvora::calls {

namespace {

using namespace frame;

// Design geometry of the controls, in pixels.
constexpr std::array<QRect, kNbPieces> kPiecesDesign{
    QRect(0, 2, 19, 30),  QRect(16, 1, 377, 30), QRect(397, 4, 17, 30),
    QRect(0, 36, 19, 12), QRect(18, 35, 377, 13), QRect(393, 39, 17, 12),
    QRect(1, 48, 19, 55), QRect(20, 48, 377, 55), QRect(397, 49, 17, 55)};
constexpr int kBouton = 12;
constexpr std::array<int, kNbActions> kActionsLeft{20, 92, 164, 233};
constexpr std::array<int, kNbActions> kCaptionsLeft{24, 100, 171, 241};
constexpr QSize kAction{69, 18};
constexpr QSize kCaption{60, 14};
constexpr std::array<int, kNbOutils> kOutilsLeft{308, 333, 358, 382, 408, 433};
constexpr int kOutil = 24;
constexpr QString::size_type kVersionParts = 3;
const QString kVersionAideSup = QStringLiteral("7.03.01");

int arrondi(const QString& text)
{
    return int(std::lround(platform::val(text)));
}

} // namespace

bool versionApres(const QString& version, const QString& reference)
{
    const QStringList a = version.trimmed().split(QLatin1Char('.'));
    const QStringList b = reference.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max({a.size(), b.size(), kVersionParts}); ++i) {
        const qint64 x = i < a.size() ? platform::valInteger(a[i]) : 0;
        const qint64 y = i < b.size() ? platform::valInteger(b[i]) : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

QPoint placerClavier(const QRect& fenetre, QSize clavier, QSize ecran)
{
    QPoint p(fenetre.left(), fenetre.top() + fenetre.height());
    if (p.y() + clavier.height() > ecran.height()) {
        if (fenetre.top() - clavier.height() > 0)
            p.setY(fenetre.top() - clavier.height());
        else
            p = QPoint(ecran.width() / 2, ecran.height() / 2);
    }
    return p;
}

CommunicationLayout disposerCommunication(QSize client, int timeWidth, const ToolRules& rules)
{
    const int W = client.width();
    const int H = client.height();
    CommunicationLayout l;
    auto& p = l.pieces;
    p = kPiecesDesign;
    p[LeftTop].moveTo(2, 2);
    p[LeftDown].moveTo(2, H - (p[LeftDown].height() + 2));
    p[LeftMid] = QRect(2, p[LeftTop].top() + p[LeftTop].height(), p[LeftMid].width(), 0);
    p[LeftMid].setHeight(p[LeftDown].top() - p[LeftMid].top());
    p[RightTop].moveTo(W - (p[RightTop].width() + 2), 2);
    p[RightDown].moveTo(p[RightTop].left(), H - (p[RightDown].height() + 2));
    p[RightMid] = QRect(p[RightTop].left(), p[LeftMid].top(), p[RightMid].width(), p[RightDown].top() - p[LeftMid].top());
    p[MidTop] = QRect(p[LeftTop].left() + p[LeftTop].width(), 2, 0, p[MidTop].height());
    p[MidTop].setWidth(p[RightTop].left() - p[MidTop].left());
    p[MidDown] = QRect(p[MidTop].left(), H - (p[MidDown].height() + 2), p[MidTop].width(), p[MidDown].height());
    p[MidMid] = QRect(p[MidTop].left(), p[MidTop].top() + p[MidTop].height(), p[MidTop].width(), 0);
    p[MidMid].setHeight(p[MidDown].top() - p[MidMid].top());

    l.btnClose = QRect(W - 30, 6, kBouton, kBouton);
    l.btnMax = QRect(l.btnClose.left() - (kBouton + 2), 6, kBouton, kBouton);
    l.btnMin = QRect(l.btnMax.left() - (kBouton + 2), 6, kBouton, kBouton);

    const int actionTop = H - (kAction.height() + 5);
    for (int i = 0; i < kNbActions; ++i) {
        l.actions[std::size_t(i)] = QRect(QPoint(kActionsLeft[std::size_t(i)], actionTop), kAction);
        l.captions[std::size_t(i)] = QRect(QPoint(kCaptionsLeft[std::size_t(i)], actionTop + 2), kCaption);
    }
    l.lineMax = p[MidDown].top() + p[MidDown].height() - 40;

    const int rowLeft = 34;
    const int rowWidth = p[RightMid].left() - (rowLeft + timeWidth + 20);
    const int timeLeft = W - (timeWidth + 20);
    int top = 28;
    for (int i = 0; i < kNbRangees; ++i) {
        l.rows[std::size_t(i)] = QRect(rowLeft, top, rowWidth, kHauteurRangee);
        l.times[std::size_t(i)] = QPoint(timeLeft, top);
        top += kHauteurRangee + 3;
    }

    const int outilTop = actionTop - 3;
    for (int i = 0; i < kNbOutils; ++i)
        l.outils[std::size_t(i)] = QRect(kOutilsLeft[std::size_t(i)], outilTop, kOutil, kOutil);
    const auto tient = [&](Outil o) {
        const QRect& r = l.outils[std::size_t(o)];
        return r.left() + r.width() <= p[RightDown].left();
    };
    if (rules.vorka)
        l.outilVisible[CopyCodeClient] = tient(CopyCodeClient);
    if (rules.enr)
        l.outilVisible[Enregistreur] = tient(Enregistreur);
    else if (rules.protocoleTexte)
        l.clicListe = true;
    else
        l.outilVisible[Enregistreur] = false;
    l.outilVisible[Copy] = tient(Copy);
    if (rules.transfertFicheTag)
        l.outilVisible[TransfertFiche] = tient(TransfertFiche);
    return l;
}

CommunicationFrame::CommunicationFrame(const foundation::Settings& settings, const CommunicationProfile& profile,
                                       cti::TrayCallWindow& systray, cti::TabCom& calls,
                                       const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_settings(settings), m_profile(profile), m_systray(systray), m_calls(calls)
{
    m_timerResize.setInterval(durations.resizeFeedback);
    connect(&m_timerResize, &QTimer::timeout, this, [this] {
        setFond(false);
        m_etatRedimension = 0;
    });
}

CommunicationFrame::Chargement CommunicationFrame::Form_Load(QSize ecran)
{
    Chargement c;
    c.aideSup = versionApres(m_profile.VersionZOR(), kVersionAideSup);
    const auto coin = [&](QSize taille) {
        return QPoint(ecran.width() - (taille.width() + kMargeCoin), ecran.height() - (taille.height() + kMargeCoin));
    };
    const int size = arrondi(m_settings.LireParam(sections::kWinCom, keys::kSize));
    if (size == 0) {
        m_settings.EcrireParam(sections::kWinCom, keys::kSize, QString::number(kTaillePolice));
        m_taillePolice = kTaillePolice;
        c.geometry = QRect(coin(kTailleDesign), QSize(kLargeurMin, kHauteurMin));
    } else {
        m_taillePolice = size < 4 || size > 20 ? kTaillePolice : size;
        const int left = arrondi(m_settings.LireParam(sections::kWinCom, keys::kLeft));
        const int top = arrondi(m_settings.LireParam(sections::kWinCom, keys::kTop));
        const bool rejete = top > ecran.height() || top < 1 || left < 1 || left > ecran.width();
        const QPoint position = rejete ? coin(kTailleDesign) : QPoint(left, top);
        const int width = arrondi(m_settings.LireParam(sections::kWinCom, keys::kWidth));
        const double height = platform::val(m_settings.LireParam(sections::kWinCom, keys::kHeight));
        const QSize taille = width < 1 || height <= 0 ? kTailleDefaut : QSize(width, int(std::lround(height)));
        c.geometry = QRect(position, taille);
    }
    c.geometry.setSize(tailleMinimum(c.geometry.size()));
    c.taillePolice = m_taillePolice;
    c.copyCodeClient = m_profile.Flag_Vorka();
    c.enregistreur = !m_profile.Flag_ProtocoleTexte() && m_profile.Flag_Enr();
    return c;
}

QSize CommunicationFrame::tailleMinimum(QSize taille)
{
    return QSize(std::max(taille.width(), kLargeurMin), std::max(taille.height(), kHauteurMin));
}

ToolRules CommunicationFrame::regles(bool transfertFicheTag) const
{
    return {m_profile.Flag_Vorka(), m_profile.Flag_Enr(), m_profile.Flag_ProtocoleTexte(), transfertFicheTag};
}

void CommunicationFrame::etatFenetre(bool minimise, QSize taille)
{
    if (minimise) {
        if (!m_systray.isSet())
            m_systray.load();
        return;
    }
    m_settings.EcrireParam(sections::kWinCom, keys::kHeight, QString::number(taille.height()));
    m_settings.EcrireParam(sections::kWinCom, keys::kWidth, QString::number(taille.width()));
    if (m_systray.isSet())
        m_systray.unload();
}

QSize CommunicationFrame::BtnMax_Click()
{
    m_agrandie = !m_agrandie;
    m_taillePolice = m_agrandie ? kTaillePoliceAgrandie : kTaillePolice;
    m_settings.EcrireParam(sections::kWinCom, keys::kSize, QString::number(m_taillePolice));
    Q_EMIT taillePoliceChanged(m_taillePolice);
    return m_agrandie ? kTailleAgrandie : QSize(kLargeurMin, kHauteurMin);
}

void CommunicationFrame::QueryUnload(bool normal, QPoint position)
{
    m_calls.InitTableCom();
    if (!normal)
        return;
    m_settings.EcrireParam(sections::kWinCom, keys::kLeft, QString::number(position.x()));
    m_settings.EcrireParam(sections::kWinCom, keys::kTop, QString::number(position.y()));
}

void CommunicationFrame::survolBordure(frame::Piece piece, QPoint pos)
{
    if (piece != MidMid) {
        const int x = pos.x();
        const int y = pos.y();
        bool loin = false;
        switch (piece) {
        case LeftTop: loin = x >= 200 && y >= 200; break;
        case LeftMid:
        case LeftDown: loin = x >= 200; break;
        case MidTop: loin = y >= 200; break;
        case MidDown: loin = y <= 600; break;
        case RightTop:
        case RightMid: loin = x <= 50; break;
        case RightDown: loin = y <= 600 && x <= 50; break;
        default: break;
        }
        if (loin) {
            setFond(false);
            m_timerResize.stop();
            m_etatRedimension = 0;
        } else {
            ++m_etatRedimension;
            if (m_etatRedimension >= 3)
                setFond(true);
            m_timerResize.start();
        }
    }
}

void CommunicationFrame::setFond(bool gris)
{
    if (m_fondGris == gris)
        return;
    m_fondGris = gris;
    Q_EMIT fondChanged(gris);
}

} // namespace dalvora::calls
