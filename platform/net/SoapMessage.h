#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QMetaType>
#include <QString>

// A SOAP 1.1 message: either a request, built as one method element in the
// service's namespace with typed arguments in no namespace, or a reply read
// from XML text, which may be a fault. A copy is independent of the original.
class SoapMessage
{
public:
    enum FaultCode { VersionMismatch, MustUnderstand, Client, Server, Other };

    // An envelope with an empty body; not a fault.
    SoapMessage();
    SoapMessage(const SoapMessage &other);
    SoapMessage &operator=(const SoapMessage &other);

    // Makes the body hold only the method element, of that name in that
    // namespace (written with a prefix, so its arguments are in none).
    void setMethod(const QString &name, const QString &namespaceUri);
    // Appends an argument element to the method element, typed xsd:string
    // or xsd:int. Without a method element first, nothing is added.
    void addMethodArgument(const QString &name, const QString &value);
    void addMethodArgument(const QString &name, int value);

    // The envelope as XML text: an XML declaration, then the envelope
    // without any indentation or line break added.
    QString toXmlString() const;

    // Replaces the message by the SOAP 1.1 envelope in the XML text.
    // An empty text, XML that is not well formed, or a document that is no
    // SOAP 1.1 envelope with a body gives false and leaves the message a
    // Client fault whose fault string says why.
    bool setContent(const QByteArray &xml);

    // True when the body holds a Fault element.
    bool isFault() const;
    // The fault's code (its part before any "."); Other when the message is
    // no fault or the code is none of the four standard ones.
    FaultCode faultCode() const;
    // Makes the message a fault, its body then holding only the fault, and
    // sets its code.
    void setFaultCode(FaultCode code);
    // The fault's text; empty when the message is no fault.
    QString faultString() const;
    // Makes the message a fault (code Other unless it is one already) and
    // sets its text.
    void setFaultString(const QString &text);

    // The return value of a reply that is no fault: the first element inside
    // the body's first element (the method's response element).
    bool hasReturnValue() const;
    // Its text content; empty when there is none.
    QString returnValue() const;

private:
    void addArgument(const QString &name, const QString &type, const QString &text);
    QDomElement body() const;
    QDomElement fault() const;
    QDomElement makeFault();
    QDomElement method() const;
    QString envelopeName(const QString &localName) const;
    void reset();
    void failContent(const QString &why);

    QDomDocument m_document;
};

Q_DECLARE_METATYPE(SoapMessage)
