import Pondrel.Shell

AdvertNoticeView {
    icon: "wifi_off"
    terms: "connection_lost"
}
