import QtQuick
import Pondrel.Framework

/// A price in coins, for the corner of a button.
Badge {
    property int price

    icon: "items/coin"
    text: price
    color: Theme.brassLight
    textColor: Theme.ink
}
