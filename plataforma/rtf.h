// Our rich-text reader: RTF into a QTextDocument, for the help and lexicon pages.
//
// It knows groups, paragraphs (\par, \pard, \ql \qr \qc \qj, indents, spacing, tab stops,
// right-to-left paragraphs), \line, \tab, character formatting (\b \i \ul \strike \fs \cf \cb
// \highlight \super \sub \caps \v \plain), the font and colour tables, \'hh escapes in the
// document's or the font's code page, \uN with its \ucN fallback, and the usual special
// characters. Every other control word is passed over and every other destination skipped,
// so no control word ever shows as text. A damaged or hostile file gives at worst a partial
// or empty page: depth, text and paragraph count are bounded, and the work is linear in the
// size of the input. What reaches the document is bounded for Qt's layout as well: a run of
// more than 2000 characters without white space goes on on a new line, and the tabs of a
// paragraph beyond the 256th show as spaces, so that any page is laid out in moments.
#pragma once

#include <QByteArray>
#include <string>

class QTextDocument;

// Replaces the document's contents with the page. False, with the document left empty, when
// the data is not rich text (it does not start with "{\rtf").
bool gbLeerRtf(const QByteArray& datos, QTextDocument& documento);

// The same from a file; false and an empty document when it is missing, unreadable, larger
// than the reader accepts or not rich text.
bool gbCargarRtf(const std::string& sRuta, QTextDocument& documento);
