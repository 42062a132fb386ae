#pragma once
// The qualification pickers: FormQualification for ACD calls, one list per ACD group, and
// FormQualification_IN / _OUT for incoming and outgoing calls. A picker shows the codes of
// its list, one row each; the agent's pick goes to the server (611 or 628) and to the
// applications (event 32). The window observes this object; positions and sizes are twips.
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class Settings;
} // namespace dalvora::foundation
namespace dalvora::session {
class ConnectionWindowSender;
class QualificationCodes;
} // namespace dalvora::session
namespace dalvora::cti {
class QualificationWindow;
class TabCom;
} // namespace dalvora::cti

namespace dalvora::features {

class CardEvents;

enum class QualifKind { Acd, In, Out };

// One row of the grid: the label shown, the code kept as text in the cell's tag.
struct QualifRow {
    QString label;
    QString tag;
};

// Where the controls sit for a window of that size (twips).
struct PickerLayout {
    int width = 0;
    QRect labWindows;
    int lineUpY = 0;
    QRect grid;
    QRect cdeOk;
    int lineSepUpY = 0;
    QRect acdStr; // empty for the incoming and outgoing pickers
    QRect correspondentTel;
    QRect correspondentName;
    int lineSepDownY = 0;
};

class QualificationPicker : public QObject {
    Q_OBJECT
public:
    static constexpr int kLabelHeight = 240;
    static constexpr int kTitleHeight = 300;
    static constexpr int kButtonSize = 360;
    static constexpr int kColumnWidth = 3000;
    // The designed place and size, kept while no usable value is stored.
    static constexpr QRect kDesign{1200, 1200, 3200, 3800};

    struct Services {
        const session::QualificationCodes& codes;
        session::ConnectionWindowSender& window;
        CardEvents& events;
        cti::TabCom& calls;
        const foundation::AgentIdentity& identity;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
    };

    QualificationPicker(QualifKind kind, Services services, QObject* parent = nullptr);

    QualifKind kind() const { return m_kind; }
    // VYL_QUALIF, VYL_QUALIF_IN or VYL_QUALIF_OUT.
    QString section() const;

    // Id_acd_ok (ACD picker): the grid gets the list of record index of TabQualifACD, row 1
    // is selected and 611 "6|" goes out.
    void setId_acd_ok(qint32 index);
    // Id_RefCom (incoming and outgoing pickers): the call of record index, and the grid gets
    // the list of the picker's direction, row 1 selected.
    void setId_RefCom(qint32 index);
    void setCorrespondantTel(const QString& text);
    void setCorrespondantName(const QString& text);
    void setAcd_Str(const QString& text);
    void setRefcomStr(const QString& text);

    // A click on a row (from 1); a double click selects and validates.
    void select(int row);
    void doubleClickRow(int row);
    // Cde_Ok.
    void Cde_Ok_Click();

    // The window is loaded (its place read) when it is first shown after an unload.
    void display();
    void hidePicker();
    void unloadWindow();
    // Moves the window to that place, as the reset of saved positions does.
    void moveTo(const QPoint& twips);

    // Reads Left, Top, Width and Height for a screen of that size and returns the window's
    // place; traces as the load does.
    QRect readPosition(const QSize& screen) const;
    // The window's place and the screen, as the window last saw them.
    void setGeometryTwips(const QRect& twips, const QSize& screen);
    void SavPositionQualif() const;

    PickerLayout layout(const QSize& window) const;

    const std::vector<QualifRow>& rows() const { return m_rows; }
    int LigneQualif() const { return m_row; }
    qint32 IndexCom() const { return m_indexCom; }
    const QString& CorrespondantTel() const { return m_tel; }
    const QString& CorrespondantName() const { return m_name; }
    const QString& Acd_Str() const { return m_acd; }
    const QString& RefcomStr() const { return m_ref; }
    bool isLoaded() const { return m_loaded; }
    bool isVisible() const { return m_visible; }
    const QRect& frameRect() const { return m_geometry; }
    const QSize& screenSize() const { return m_screen; }

    // The reference a call record keeps to this picker: unloading it closes the picker only
    // while the picker still serves that record.
    std::shared_ptr<cti::QualificationWindow> referenceFor(qint32 index);

Q_SIGNALS:
    void changed();
    // The window to be placed at that geometry (its load, or the reset of positions).
    void placeRequested(const QRect& twips);
    void showRequested();
    void hideRequested();
    void unloadRequested();
    void selectionChanged(int row);

private:
    void fill(const std::vector<qint32>& codes, const QStringList& labels);
    qint32 lineCode() const;
    QString rowLabel() const;

    QualifKind m_kind;
    Services m_s;
    std::vector<QualifRow> m_rows;
    int m_row = 0;
    qint32 m_indexCom = 0;
    QString m_tel;
    QString m_name;
    QString m_acd;
    QString m_ref;
    bool m_loaded = false;
    bool m_visible = false;
    QRect m_geometry = kDesign;
    QSize m_screen;
};

// The three pickers, as the dispatcher and the call decoder reach them.
class QualificationPickers : public QObject {
    Q_OBJECT
public:
    QualificationPickers(QualificationPicker::Services services, QObject* parent = nullptr);
    ~QualificationPickers() override;

    QualificationPicker& acd() { return m_acd; }
    QualificationPicker& incoming() { return m_in; }
    QualificationPicker& outgoing() { return m_out; }

    // Opcode 514: the ACD picker filled with record index and the call's labels, then shown.
    void showAcd(int index, const QString& tel, const QString& name, const QString& acd, const QString& ref);
    // A call established: the picker of its direction takes it and shows.
    std::shared_ptr<cti::QualificationWindow> openForCall(bool incoming, const QString& tel,
                                                              const QString& name, qint32 index);
    // Opcode 506: the ACD picker hidden when it exists.
    void hideAcd();
    // The reset of saved window positions: the ACD picker, when loaded, moved to the centre
    // of the screen.
    void centreAcd();

private:
    QualificationPicker m_acd;
    QualificationPicker m_in;
    QualificationPicker m_out;
};

} // namespace dalvora::features
