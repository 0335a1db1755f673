#pragma once
// The one-page help: a window showing one picture that explains the widget;
// a click on the picture puts it away.
#include <QPixmap>
#include <QWidget>

class HelpForm : public QWidget {
public:
    static constexpr int WIDTH_PX = 681;
    static constexpr int HEIGHT_PX = 520;

    HelpForm();

    // Centres the window on the screen (twips, as the screen globals give it),
    // shows it and brings it back from the taskbar if it was minimised.
    void showCentred();
    void picHelp_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
};

// The single help window, created on first use.
HelpForm& helpForm();
void unloadHelpForm();
