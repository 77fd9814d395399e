import QtQuick
import Pondrel.Framework

/// A term in Russian when that is the language and `langs` lists it, and in English in every other case.
BodyText {
    property string term
    property var langs: ["Russian", "English"]

    text: Terms.textIn(term, Terms.language === "Russian" && langs.includes("Russian") ? "Russian" : "English")
}
