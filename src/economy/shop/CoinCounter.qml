import QtQuick
import Pondrel.Framework
import Pondrel.Economy

/// The player's coins, shown while the install has a shop. Its screen opens the shop on `clicked`.
Counter {
    required property ShopCoinsCounter counter

    visible: counter.shopEnabled
    text: Terms.text("shop/coins")
    value: counter.coins
    plus: true
    onValueChanged: bump()
}
