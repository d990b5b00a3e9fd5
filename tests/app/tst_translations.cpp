#include "Accessibility.h"
#include "CaptureOverlay.h"
#include "ColorsForm.h"
#include "ContrastWindow.h"
#include "FormParts.h"
#include "Translations.h"
#include "WidgetCaption.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

// The window in the user's language: every caption fits the room the fixed layout gives it, and
// English is the texts as they were written.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallAccessibility(); } // as the program does before any window
    void captionsFitTheirRoom_data();
    void captionsFitTheirRoom();
    void englishIsAsWritten_data();
    void englishIsAsWritten();
    void unseenTextsAreTranslated();
};

namespace {
// A language the program has a translation for: "&Add" reads otherwise.
bool Translated()
{
    return QCoreApplication::translate("TfrmColors", "&Add") != u"&Add";
}

// The text a control shows: the mnemonic's ampersand is not drawn.
QString Shown(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The width the control has for its caption, as its style lays the caption out; none for a
// control without a caption.
std::optional<int> Room(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->contentsRect().width();
    if (auto *check = qobject_cast<const QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    if (auto *group = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        return group->width() - 2 * title.left(); // as far from the right edge as from the left
    }
    return std::nullopt;
}

// Every caption of the window that does not fit, with its width and room.
QStringList Overflowing(const QList<QWidget *> &controls)
{
    QStringList overflowing;
    for (const QWidget *control : controls) {
        const std::optional<int> room = Room(control);
        if (!room)
            continue;
        const QString shown = Shown(Caption(control));
        const int width = control->fontMetrics().horizontalAdvance(shown);
        if (width > *room)
            overflowing << QStringLiteral("%1 \"%2\": %3 px in %4")
                               .arg(control->objectName(), shown)
                               .arg(width)
                               .arg(*room);
    }
    return overflowing;
}

// Letters that two captions take as their accelerator.
QStringList SharedMnemonics(const QStringList &captions)
{
    QMap<int, QString> taken;
    QStringList shared;
    for (const QString &caption : captions) {
        const int key = QKeySequence::mnemonic(caption)[0].toCombined();
        if (key == 0)
            continue;
        if (taken.contains(key))
            shared << taken[key] + QStringLiteral(" and ") + caption;
        taken[key] = caption;
    }
    return shared;
}

// The captions of a window's controls that take the keyboard: its buttons, and the labels that
// give it to a buddy.
QStringList KeyCaptions(const QWidget &window)
{
    QStringList captions;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        captions << button->text();
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy())
            captions << label->text();
    }
    return captions;
}

// Every text of the window a user or a screen reader meets, by control.
QStringList Texts(const QWidget &window)
{
    QStringList texts {window.windowTitle()};
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        texts << control->objectName() + u'|' + Caption(control) + u'|'
                + control->accessibleName() + u'|' + control->toolTip();
    }
    return texts;
}
} // namespace

void TestTranslations::captionsFitTheirRoom_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"C", "de", "fr", "es", "it", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The captions, group titles, buttons, the check box and the labels, at the window's own font.
// The capture button shows two captions in turn; both are measured. Accelerators stay unique.
void TestTranslations::captionsFitTheirRoom()
{
    QFETCH(QString, language);
    const TTranslations translations{QLocale(language)};
    QCOMPARE(Translated(), language != u"C");
    TfrmColors form;
    QList<QWidget *> controls = form.findChildren<QWidget *>();
    QStringList overflowing = Overflowing(controls);
    QStringList shared = SharedMnemonics(KeyCaptions(form));
    FORM_CONTROL(&form, btnStart)->setText(QCoreApplication::translate("TfrmColors", "&Freeze"));
    overflowing << Overflowing({FORM_CONTROL(&form, btnStart)});
    shared << SharedMnemonics(KeyCaptions(form));
    TContrastWindow contrast(&form);
    shared << SharedMnemonics(KeyCaptions(contrast));
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
}

void TestTranslations::englishIsAsWritten_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"C", "en_US", "en_GB"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The window and the contrast window read under an English or C locale exactly as with no
// translation at all.
void TestTranslations::englishIsAsWritten()
{
    QFETCH(QString, language);
    QStringList written;
    {
        TfrmColors form;
        TContrastWindow contrast(&form);
        written << Texts(form) << Texts(contrast);
    }
    const TTranslations translations{QLocale(language)};
    TfrmColors form;
    TContrastWindow contrast(&form);
    QCOMPARE(Texts(form) + Texts(contrast), written);
    QVERIFY(written.contains(QStringLiteral("btnAdd|&Add||")));
}

// What only a screen reader meets, in German through the accessibility interface: the names of the
// editors, the bars' sliders, the banner's action, and the capture window's title and description.
void TestTranslations::unseenTextsAreTranslated()
{
    const TTranslations translations{QLocale(QStringLiteral("de_DE"))};
    TfrmColors form;
    const auto name = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    QCOMPARE(name(FORM_CONTROL(&form, dr)), QStringLiteral("Rot dezimal"));
    QCOMPARE(name(FORM_CONTROL(&form, u3)), QStringLiteral("Blau hex schrittweise ändern"));
    QAccessibleInterface *stepper = QAccessible::queryAccessibleInterface(FORM_CONTROL(&form, u3));
    QCOMPARE(stepper->child(0)->text(QAccessible::Name), QStringLiteral("Erhöhen"));
    QCOMPARE(name(FORM_CONTROL(&form, p)), QStringLiteral("Webseite besuchen"));
    QAccessibleInterface *bars
        = QAccessible::queryAccessibleInterface(FORM_CONTROL(&form, clrpick));
    QCOMPARE(bars->text(QAccessible::Name), QStringLiteral("Farbverläufe"));
    QCOMPARE(bars->child(1)->text(QAccessible::Name), QStringLiteral("Grün"));
    QAccessibleActionInterface *banner
        = QAccessible::queryAccessibleInterface(FORM_CONTROL(&form, p))->actionInterface();
    QVERIFY(banner);
    QVERIFY2(banner->actionNames().contains(QStringLiteral("Animation anhalten"))
                 || banner->actionNames().contains(QStringLiteral("Animation abspielen")),
             qPrintable(banner->actionNames().join(u',')));

    QImage still(64, 48, QImage::Format_RGB32);
    still.fill(Qt::gray);
    TCaptureOverlay overlay(QGuiApplication::primaryScreen(), still, 2, QSize(32, 32));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&overlay);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Vom Bildschirm aufnehmen"));
    QVERIFY2(window->text(QAccessible::Description).startsWith(QStringLiteral("Klicken Sie")),
             qPrintable(window->text(QAccessible::Description)));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
