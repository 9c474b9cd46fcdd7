#pragma once

#include "cards/CardPictureReader.h"
#include "library/CardFileName.h"
#include "platform/FileReading.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// What a card file holds, read whole, before it goes into a slot.
struct CardFileContent
{
    enum class Failure {
        None,
        Unreadable,    // the file could not be opened or read
        BrokenPicture, // a picture extension, but no picture in it
        TooLarge,      // a picture of more than MaxPicturePixels
    };

    CardKind kind = CardKind::None; // None: the extension is in no table
    Failure failure = Failure::None;
    // Image: the picture with its file's resolution.
    QImage picture;
    QSize pictureSize; // TooLarge: the refused picture's size
    // Text: see CardText.
    QString text;
    // Sound: every byte of the file, kept whether or not it can be played.
    QByteArray bytes;

    bool ok() const { return failure == Failure::None; }
};

// The most characters a text card keeps, its header line included.
inline constexpr int MaxCardTextLength = 30000;

// Reads the file named path as a card of the kind its extension gives (letter
// case ignored). An empty text or sound file is no failure: an empty text, a sound
// without bytes; an empty picture file is a broken picture. A game's own card
// files are read with links NotFollowed.
CardFileContent ReadCardFile(const QString &path, const QString &extension, const CardExtensions &tables,
                             FileReading::Links links = FileReading::Links::Follow);

// A card picture read as a card file's content (kind Image): the picture, or the
// failure that tells why there is none.
CardFileContent PictureFileContent(const PictureRead &read);

// Reads the copyright text file: kind Text with CopyrightText, or Unreadable.
CardFileContent ReadCopyrightFile(const QString &path, FileReading::Links links = FileReading::Links::Follow);

// The text with its leading U+FEFF (byte order marks) dropped.
QString WithoutByteOrderMarks(QString text);
// The text with its leading U+FEFF (byte order marks) dropped and every line end
// (CR LF, CR, LF, U+2028, U+2029) made LF: the form of a text file's text, read or
// written.
QString TextFileForm(QString text);
// The bytes with those invalid in UTF-8 dropped.
QByteArray ValidUtf8(const QByteArray &bytes);
// The text of a text file's bytes: bytes invalid in UTF-8 dropped, then in
// TextFileForm.
QString TextFileText(const QByteArray &bytes);
// A text card's text: TextFileText cut to its first MaxCardTextLength characters.
QString CardText(const QByteArray &bytes);
// The first count characters of text: a pair of UTF-16 surrogates is one
// character, never split.
QString FirstCharacters(const QString &text, int count);
// The copyright text: TextFileText without its trailing line ends, then with one
// LF when anything is left. Never cut.
QString CopyrightText(const QByteArray &bytes);

// The message that tells why a card file was not loaded; fileName as shown.
QString CardLoadFailureText(const CardFileContent &content, const QString &fileName);
