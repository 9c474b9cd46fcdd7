/*
 * Checks the FileTypes registry of file kinds. Before Initialize() the getters return null and the
 * list is empty; afterwards seven records sit at fixed places in AllFileTypes(), and each getter
 * keeps returning the same pointer. Later tests turn records into filter texts and extension
 * lists, then turn filter texts into dialog name filters whose patterns spell each letter as a
 * bracketed lower and upper case pair. initTestCase must run first, because every later test reads
 * the registry it fills. A second Initialize() must leave the existing records in place.
 */
#include "TestSupport.h"

#include "util/FileTypes.h"

#include <QTest>

using Getter = const FileType *(*)();
// Registering the function-pointer type lets it travel in a QTest data column, so each row names
// the getter to call.
Q_DECLARE_METATYPE(Getter)

class TestFileTypes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // These two checks hold only while nothing has called Initialize() yet, so they must stay
        // ahead of it.
        QCOMPARE(FileTypes::ImgPlm(), nullptr);
        QVERIFY(FileTypes::AllFileTypes().isEmpty());
        FileTypes::Initialize();
    }

    void records_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("attributes"); // Name, Extensions, Mac type, creator, MIME, UTI, Conforms to
        QTest::newRow("Any") << Getter(&FileTypes::Any) << 0
                             << QStringList { "any", ".*", "????", "????", "", "", "" };
        // Extensions are one string with semicolons between entries; extensionList() splits it, so
        // this record yields nine extensions.
        QTest::newRow("ImgPlm") << Getter(&FileTypes::ImgPlm) << 1
                                << QStringList { "pct_plm", ".pct;.pict;.jpg;.jpeg;.tif;.tiff;.gif;.bmp;.png", "", "prvw", "", "", "public.image" };
        QTest::newRow("QueText") << Getter(&FileTypes::QueText) << 2
                                 << QStringList { "text", ".txt", "", "????", "", "", "public.text" };
        QTest::newRow("QueApp") << Getter(&FileTypes::QueApp) << 3
                                << QStringList { "app/exe", ".app;.exe", "", "prvw", "", "", "" };
        QTest::newRow("SonPlm") << Getter(&FileTypes::SonPlm) << 4
                                << QStringList { "snd_plm", ".aif;.aiff;.sfil;.wav;.mp3;.aac", "", "", "", "", "" };
        QTest::newRow("QuePdf") << Getter(&FileTypes::QuePdf) << 5
                                << QStringList { "pdf", ".pdf", "", "", "", "com.adobe.pdf", "public.data, public.composite-content" };
        // An empty extension string must give an empty list rather than one empty entry, as
        // filterTextsAndExtensionLists checks.
        QTest::newRow("AcceptDrop") << Getter(&FileTypes::AcceptDrop) << 6
                                    << QStringList { "acceptdrop", "", "", "", "", "", "" };
    }

    void records()
    {
        QFETCH(Getter, getter);
        QFETCH(int, place);
        QFETCH(QStringList, attributes);
        const FileType *type = getter();
        QVERIFY(type);
        // Seven is the number of rows in records_data; a new record means changing this count, the
        // place column and buildingAgainKeepsTheRecords.
        QCOMPARE(FileTypes::AllFileTypes().size(), 7);
        QCOMPARE(FileTypes::AllFileTypes().at(place), type);
        QCOMPARE(getter(), type); // the same record at every call
        // The fields are read in the same order as the attributes column.
        const QStringList got { type->Name, type->Extensions, type->MacType, type->MacCreator, type->MIMEType, type->UTI, type->ConformsTo };
        QCOMPARE(got, attributes);
        // Every registered record must have Imported set.
        QVERIFY(type->Imported);
        // Named() must find each record by its own Name and return the same pointer the getter
        // gives.
        QCOMPARE(FileTypes::Named(type->Name), type);
        // Every extension carries its full stop.
        for (const QString &ext : type->extensionList())
            QVERIFY(ext.startsWith(QLatin1Char('.')));
    }

    void buildingAgainKeepsTheRecords()
    {
        const FileType *img = FileTypes::ImgPlm();
        // The pointer comparison shows the record was not replaced, and the unchanged size shows
        // nothing was appended twice.
        FileTypes::Initialize();
        QCOMPARE(FileTypes::ImgPlm(), img);
        QCOMPARE(FileTypes::AllFileTypes().size(), 7);
    }

    void filterTextsAndExtensionLists()
    {
        using namespace FileTypes;
        // FilterText joins the record names with ";" in the order the records are passed.
        QCOMPARE(FilterText({ ImgPlm(), QuePdf() }), QStringLiteral("pct_plm;pdf"));
        QCOMPARE(FilterText({ QueText() }), QStringLiteral("text"));
        const QStringList pictures { ".pct", ".pict", ".jpg", ".jpeg", ".tif", ".tiff", ".gif", ".bmp", ".png", ".pdf" };
        // ExtensionList concatenates each record's extensions in argument order: ImgPlm's nine,
        // then ".pdf", ten in all.
        const QStringList got = ExtensionList({ ImgPlm(), QuePdf() });
        QCOMPARE(got, pictures);
        const QStringList cards = pictures + QStringList { ".aif", ".aiff", ".sfil", ".wav", ".mp3", ".aac", ".txt" };
        QCOMPARE(ExtensionList({ ImgPlm(), QuePdf(), SonPlm(), QueText() }), cards);
        QVERIFY(AcceptDrop()->extensionList().isEmpty());
        // No empty entry that would match a name without extension.
        const QStringList textOnly = ExtensionList({ QueText(), AcceptDrop() });
        QCOMPARE(textOnly, QStringList { ".txt" });
    }

    void dialogNameFilters_data()
    {
        QTest::addColumn<QString>("filterText");
        QTest::addColumn<QString>("nameFilter");
        // Each letter becomes a bracketed pair of its lower and upper case forms; a digit stays as
        // it is, as in "*.[mM][pP]3".
        QTest::newRow("text") << "text" << "textes (*.[tT][xX][tT])";
        QTest::newRow("pictures and pdf") << "pct_plm;pdf"
                                          << "Images et PDF (*.[pP][cC][tT] *.[pP][iI][cC][tT] *.[jJ][pP][gG] "
                                             "*.[jJ][pP][eE][gG] *.[tT][iI][fF] *.[tT][iI][fF][fF] *.[gG][iI][fF] "
                                             "*.[bB][mM][pP] *.[pP][nN][gG] *.[pP][dD][fF])";
        QTest::newRow("card of a pair") << "pct_plm;pdf;snd_plm;text"
                                        << "Images, PDF, sons et textes (*.[pP][cC][tT] *.[pP][iI][cC][tT] "
                                           "*.[jJ][pP][gG] *.[jJ][pP][eE][gG] *.[tT][iI][fF] *.[tT][iI][fF][fF] "
                                           "*.[gG][iI][fF] *.[bB][mM][pP] *.[pP][nN][gG] *.[pP][dD][fF] "
                                           "*.[aA][iI][fF] *.[aA][iI][fF][fF] *.[sS][fF][iI][lL] *.[wW][aA][vV] "
                                           "*.[mM][pP]3 *.[aA][aA][cC] *.[tT][xX][tT])";
        // Both app/exe and any give the all-files pattern "(*)", even though app/exe lists its own
        // extensions.
        QTest::newRow("programs have no extension") << "app/exe" << "Tous les fichiers (*)";
        QTest::newRow("any") << "any" << "Tous les fichiers (*)";
        // An unknown name is dropped, and the remaining names still build their filter.
        QTest::newRow("unknown names are left out") << "nosuch;text" << "textes (*.[tT][xX][tT])";
        QTest::newRow("nothing") << "" << "";
    }

    void dialogNameFilters()
    {
        QFETCH(QString, filterText);
        QFETCH(QString, nameFilter);
        QCOMPARE(FileTypes::NameFilter(filterText), nameFilter);
    }

    // The patterns, as a file dialog reads them, take a name in any letter case.
    void dialogPatternsMatchAnyCase_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("taken");
        QTest::newRow("lower") << "photo.jpg" << true;
        QTest::newRow("upper") << "PHOTO.JPG" << true;
        QTest::newRow("mixed") << "Photo.JpEg" << true;
        QTest::newRow("sound") << "Cri.WAV" << true;
        QTest::newRow("other kind") << "notes.doc" << false;
        // The pattern has to match at the end of the name, so an extension followed by more text
        // is refused.
        QTest::newRow("extension inside the name") << "a.png.bak" << false;
    }

    void dialogPatternsMatchAnyCase()
    {
        QFETCH(QString, file);
        QFETCH(bool, taken);
        // One filter covering pictures, PDF, sounds and text serves every row;
        // TestSupport::NameFilterTakes applies it to the file name.
        const QString filter = FileTypes::NameFilter(QStringLiteral("pct_plm;pdf;snd_plm;text"));
        const bool matched = TestSupport::NameFilterTakes(filter, file);
        QCOMPARE(matched, taken);
    }
};

QTEST_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
