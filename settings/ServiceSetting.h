#pragma once

#include <QString>
#include <QStringList>

// Addresses of outside web services and their credentials. None has a
// built-in value; they live in the user's service settings file, which only
// the user may read, and never appear in the log.
enum class ServiceSetting {
    TranslationGatewayAddress, // host and port of the translation gateway
    TranslationGatewayToken,
    SpeechProxyAddress, // scheme and host of the speech proxy
    SpeechProxyToken,
    SpeechAccessKeyId, // cloud speech synthesis credentials
    SpeechSecretKey,
    SpeechRegion, // cloud speech synthesis region, such as "eu-west-1"
    SpeechEndpoint, // its address when not the region's public endpoint
    // The maker's registrar (SOAP) service: scheme, host and port; a bare
    // host (or host:port) means https.
    RegistrarAddress,
    RegistrarNamespace, // the namespace URI of the registrar's methods
    StatisticsAddress, // scheme and host of the usage-statistics endpoint
    StatisticsQaAddress, // scheme and host of its QA counterpart
    StatisticsApiKey, // the "x-api-key" of both statistics endpoints
    UpdateFolderAddress, // base address of the update folder, ending in "/autoupdate/"
    DownloadDepotAddress,
    HelpCentreAddress, // web pages opened in the browser
    SupportRequestAddress,
    TroubleshootingAddress, // the maker's support site (scheme and host) that holds it
};

// The element name of each setting in the service settings file, in the
// order of the enumeration.
inline const QStringList &serviceSettingNames()
{
    static const QStringList names{
        QStringLiteral("TranslationGatewayAddress"), QStringLiteral("TranslationGatewayToken"),
        QStringLiteral("SpeechProxyAddress"),        QStringLiteral("SpeechProxyToken"),
        QStringLiteral("SpeechAccessKeyId"),         QStringLiteral("SpeechSecretKey"),
        QStringLiteral("SpeechRegion"),              QStringLiteral("SpeechEndpoint"),
        QStringLiteral("RegistrarAddress"),          QStringLiteral("RegistrarNamespace"),
        QStringLiteral("StatisticsAddress"),         QStringLiteral("StatisticsQaAddress"),
        QStringLiteral("StatisticsApiKey"),
        QStringLiteral("UpdateFolderAddress"),       QStringLiteral("DownloadDepotAddress"),
        QStringLiteral("HelpCentreAddress"),         QStringLiteral("SupportRequestAddress"),
        QStringLiteral("TroubleshootingAddress"),
    };
    return names;
}
