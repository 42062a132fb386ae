#pragma once
// A status bar's geometry in twips: the design layout, the row and column layouts,
// the drag that moves the bar by the pointer's travel at release, the docking to the
// screen edges that a drag on an icon runs, and the saved position. The standard bar and
// the Nortel bar share it, each with its own plan of the three layouts.
#include <QObject>
#include <QPoint>
#include <array>

namespace dalvora::foundation { class Settings; }

namespace dalvora::agent {

enum class Disposition { Design, Ligne, Colonne };
// Pointer shapes: the default, the size-all of a drag, the icons' own cursor (99).
enum class Pointeur { Defaut, TailleTout, Icone };

// One layout: the window's size and where its icons, counters and countdown go.
struct Agencement {
    int width = 0;
    int height = 0;
    std::array<QPoint, 4> icones;
    std::array<QPoint, 4> compteurs;
    QPoint decompte;
};

struct PlanBarre {
    Agencement design; // from the load until the first docking
    Agencement ligne;  // WindowsHorizontal
    Agencement colonne; // WindowsVertical
};

// The four-icon bar with its counters, and the two-icon Nortel bar (icons 1 and 3).
const PlanBarre& planStandard();
const PlanBarre& planNortel();

class StatusBarLayout : public QObject {
    Q_OBJECT
public:
    static constexpr int kCompteurLargeur = 555;
    static constexpr int kCompteurHauteur = 210;
    static constexpr int kIconeTaille = 600;

    StatusBarLayout(const foundation::Settings& settings, const PlanBarre& plan, QObject* parent = nullptr);

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Disposition disposition() const { return m_disposition; }
    QPoint icone(int index) const { return m_icones.at(size_t(index)); }
    QPoint compteur(int index) const { return m_compteurs.at(size_t(index)); }
    QPoint decompte() const { return m_decompte; }

    // The screen that holds the bar, in twips; the docking tests read it.
    void setEcran(int width, int height);
    int ecranLargeur() const { return m_ecranLargeur; }
    int ecranHauteur() const { return m_ecranHauteur; }

    // The load: design layout at the screen's top-left corner.
    void Load();
    void WindowsHorizontal();
    void WindowsVertical();
    void moveTo(int left, int top);

    // The drag, with positions in the pressed control's coordinates.
    bool dragFlag() const { return m_drag; }
    void pressFond(QPoint position);
    void releaseFond(QPoint position);
    void pressIcone(QPoint position);
    void moveIcone(int index);
    void releaseIcone(int index, QPoint position);

    Pointeur pointeurFenetre() const { return m_pointeurFenetre; }
    Pointeur pointeurIcone(int index) const { return m_pointeursIcones.at(size_t(index)); }

    // Left and Top of section SOFTWARE\Velmor\VYL\Log.
    void sauverPosition() const;
    // The saved position, each edge put back to 0 when it lies off the screen.
    void restaurerPosition();

Q_SIGNALS:
    void geometryChanged();
    void pointerChanged();

private:
    void deplacerDe(QPoint position);
    void docker();
    void appliquer(Disposition disposition, const Agencement& agencement);

    const foundation::Settings& m_settings;
    const PlanBarre& m_plan;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_ecranLargeur = 0;
    int m_ecranHauteur = 0;
    Disposition m_disposition = Disposition::Design;
    std::array<QPoint, 4> m_icones;
    std::array<QPoint, 4> m_compteurs;
    QPoint m_decompte;
    bool m_drag = false;
    QPoint m_press;
    Pointeur m_pointeurFenetre = Pointeur::Defaut;
    std::array<Pointeur, 4> m_pointeursIcones{Pointeur::Icone, Pointeur::Icone, Pointeur::Icone, Pointeur::Icone};
};

} // namespace dalvora::agent
