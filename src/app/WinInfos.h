#pragma once

#include "util/DialogCloseGuard.h"

#include <QString>
#include <QUrl>

class Canvas;
class QPainter;
class QPushButton;
class QTextEdit;
class TextLabel;

namespace Fncts {
class BlockLabel;
}

// The About window: the application icon, name, version, copyright line, the
// information text with its licence notice, the maker's links and the logo of
// the tool the program is built with. Modal; only its OK button (Return, Enter)
// closes it. The version line copies the build line on an Alt-click; a release
// on a link label or the logo opens its address.
class WinInfos : public DialogCloseGuard
{
    Q_OBJECT
public:
    // The link labels' texts: complete web addresses, bare mail addresses.
    static const QString Web2Text;   // the maker's web site
    static const QString Web1Text;   // a person's web site (hidden)
    static const QString Email2Text; // the maker's contact address
    static const QString Email1Text; // a person's address (hidden)
    // The web site of the tool the program is built with, opened by the logo.
    static const QUrl DevToolUrl;
    // The English licence notice that ends the information text.
    static const QString LicenceNotice;

    // Builds the window and runs its opening.
    explicit WinInfos(QWidget *parent = nullptr);

    TextLabel *StaticTextVersion() const { return m_StaticTextVersion; }
    TextLabel *StTextCopRight() const { return m_StTextCopRight; }
    QTextEdit *TexteInfo() const { return m_TexteInfo; }
    QPushButton *BoutonOk() const { return m_BoutonOk; }
    TextLabel *StaticTextNomProg() const { return m_StaticTextNomProg; }
    TextLabel *Web2() const { return m_Web2; }
    TextLabel *Web1() const { return m_Web1; }
    TextLabel *Email2() const { return m_Email2; }
    TextLabel *Email1() const { return m_Email1; }
    Canvas *CanvDevLogo() const { return m_CanvDevLogo; }
    Canvas *CanvIcon() const { return m_CanvIcon; }
    Fncts::BlockLabel *LabBlockUI(int index) const;

    // What a release inside a link label opens: a web label's text, or a new mail
    // to a mail label's address with "About " and the build line as subject.
    QUrl LinkAddress(const TextLabel *label) const;

    void StaticTextVersion_MouseUp(int x, int y);
    void Link_MouseEnter(QWidget *control);
    void Link_MouseExit(QWidget *control);
    void Link_MouseUp(TextLabel *label, int x, int y);
    void CanvDevLogo_Paint(QPainter &g);
    void CanvDevLogo_MouseUp(int x, int y);
    void CanvIcon_Paint(QPainter &g);
    void BoutonOk_Pressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void Event_Opening();

    TextLabel *m_StaticTextVersion = nullptr;
    TextLabel *m_StTextCopRight = nullptr;
    QTextEdit *m_TexteInfo = nullptr;
    QPushButton *m_BoutonOk = nullptr;
    TextLabel *m_StaticTextNomProg = nullptr;
    TextLabel *m_Web2 = nullptr;
    TextLabel *m_Web1 = nullptr;
    TextLabel *m_Email2 = nullptr;
    TextLabel *m_Email1 = nullptr;
    Canvas *m_CanvDevLogo = nullptr;
    Canvas *m_CanvIcon = nullptr;
};
