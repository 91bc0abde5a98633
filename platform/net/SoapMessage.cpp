/*
 * Builds, parses and queries SOAP 1.1 envelopes held in one QDomDocument. Body, method and fault
 * are not cached: their accessors search the tree again from its root, so they follow every reset,
 * parse or edit. A request needs setMethod first and then its arguments, which are appended to the
 * method element. A reply comes in through setContent, and a rejected one is turned into a fault
 * in the same tree, so callers read local and remote failures the same way.
 */
#include "platform/net/SoapMessage.h"

#include <QTextStream>

// Namespace processing of QDom drops the declarations that attribute values
// such as xsi:type="xsd:string" rely on when a document is written back, so
// documents are kept with prefixed names as written, and namespaces are
// resolved here.
namespace {
const QString kEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kEnvelopePrefix = QStringLiteral("SOAP-ENV");
const QString kMethodPrefix = QStringLiteral("m");

QString prefixOf(const QDomElement &element)
{
    const int colon = element.tagName().indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : element.tagName().left(colon);
}

QString localNameOf(const QDomElement &element)
{
    const QString tag = element.tagName();
    // Without a colon indexOf gives -1, so mid(0) keeps the whole tag; "SOAP-ENV:Body" gives
    // "Body".
    return tag.mid(tag.indexOf(QLatin1Char(':')) + 1);
}

// Walks from the element outwards, so the nearest declaration wins, as XML scoping requires. For
// "SOAP-ENV:Body" it looks for the attribute "xmlns:SOAP-ENV", for an unprefixed tag for "xmlns".
// The walk stops at the document node, which is no element; an undeclared prefix gives a null
// string.
QString namespaceOf(const QDomElement &element)
{
    const QString prefix = prefixOf(element);
    const QString declaration = prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix;
    for (QDomNode node = element; node.isElement(); node = node.parentNode()) {
        const QDomElement scope = node.toElement();
        if (scope.hasAttribute(declaration))
            return scope.attribute(declaration);
    }
    return QString();
}

// Compares the namespace instead of the prefix, because a service may write "soap:Body" or
// "s:Body". A null element has an empty tag and so never matches.
bool isEnvelopeElement(const QDomElement &element, const QString &localName)
{
    return localNameOf(element) == localName && namespaceOf(element) == kEnvelopeNs;
}

// The first child element of that local name, whatever its prefix (fault
// children are unqualified, though some services qualify them).
QDomElement childByLocalName(const QDomElement &parent, const QString &localName)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (localNameOf(child) == localName)
            return child;
    }
    return QDomElement();
}

// QDomElement is a handle to a shared node, so the by-value parameter still empties the caller's
// element.
void clearChildren(QDomElement element)
{
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
}

// Sets the text of the parent's child of that local name, adding the child
// (unqualified) when there is none.
void setChildText(QDomElement parent, const QString &localName, const QString &text)
{
    QDomElement child = childByLocalName(parent, localName);
    if (child.isNull())
        child = parent.appendChild(parent.ownerDocument().createElement(localName)).toElement();
    clearChildren(child);
    child.appendChild(parent.ownerDocument().createTextNode(text));
}

// Indexed by FaultCode, so the order must match the enum. Other has no entry, and code that uses
// the array has to exclude it.
const char *const kFaultCodeNames[] = {"VersionMismatch", "MustUnderstand", "Client", "Server"};
} // namespace

SoapMessage::SoapMessage()
{
    reset();
}

// Copying a QDomDocument only copies a handle to the same tree; the deep clone keeps edits of one
// message out of the other.
SoapMessage::SoapMessage(const SoapMessage &other)
    : m_document(other.m_document.cloneNode(true).toDocument())
{
}

SoapMessage &SoapMessage::operator=(const SoapMessage &other)
{
    if (this != &other)
        m_document = other.m_document.cloneNode(true).toDocument();
    return *this;
}

// Assigns a fresh document instead of emptying the old one. The xsi and xsd declarations on the
// envelope are what the xsi:type attributes of the arguments resolve against.
void SoapMessage::reset()
{
    m_document = QDomDocument();
    QDomElement envelope = m_document.createElement(kEnvelopePrefix + QStringLiteral(":Envelope"));
    envelope.setAttribute(QStringLiteral("xmlns:") + kEnvelopePrefix, kEnvelopeNs);
    envelope.setAttribute(QStringLiteral("xmlns:xsi"), kXsiNs);
    envelope.setAttribute(QStringLiteral("xmlns:xsd"), kXsdNs);
    envelope.setAttribute(kEnvelopePrefix + QStringLiteral(":encodingStyle"), kEncodingNs);
    m_document.appendChild(envelope);
    envelope.appendChild(m_document.createElement(kEnvelopePrefix + QStringLiteral(":Body")));
}

// The name in the envelope's namespace, with the prefix the envelope uses.
QString SoapMessage::envelopeName(const QString &localName) const
{
    const QString prefix = prefixOf(m_document.documentElement());
    // An envelope without a prefix uses a default namespace, which its unprefixed children
    // inherit.
    return prefix.isEmpty() ? localName : prefix + QLatin1Char(':') + localName;
}

// Looks at direct children of the envelope only, so a Header before the Body is passed over.
QDomElement SoapMessage::body() const
{
    const QDomElement envelope = m_document.documentElement();
    for (QDomElement child = envelope.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (isEnvelopeElement(child, QStringLiteral("Body")))
            return child;
    }
    return QDomElement();
}

QDomElement SoapMessage::fault() const
{
    const QDomElement content = body();
    for (QDomElement child = content.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (isEnvelopeElement(child, QStringLiteral("Fault")))
            return child;
    }
    return QDomElement();
}

// Null for an empty body as well as for one that starts with a fault; addArgument and the return
// value readers rely on that.
QDomElement SoapMessage::method() const
{
    const QDomElement first = body().firstChildElement();
    return isEnvelopeElement(first, QStringLiteral("Fault")) ? QDomElement() : first;
}

// Clearing the body also removes an earlier fault or method with its arguments, so arguments must
// be added after this call.
void SoapMessage::setMethod(const QString &name, const QString &namespaceUri)
{
    QDomElement content = body();
    clearChildren(content);
    QDomElement element = m_document.createElement(kMethodPrefix + QLatin1Char(':') + name);
    element.setAttribute(QStringLiteral("xmlns:") + kMethodPrefix, namespaceUri);
    content.appendChild(element);
}

void SoapMessage::addMethodArgument(const QString &name, const QString &value)
{
    addArgument(name, QStringLiteral("xsd:string"), value);
}

void SoapMessage::addMethodArgument(const QString &name, int value)
{
    addArgument(name, QStringLiteral("xsd:int"), QString::number(value));
}

void SoapMessage::addArgument(const QString &name, const QString &type, const QString &text)
{
    QDomElement parent = method();
    if (parent.isNull())
        return;
    QDomElement argument = m_document.createElement(name);
    argument.setAttribute(QStringLiteral("xsi:type"), type);
    argument.appendChild(m_document.createTextNode(text));
    parent.appendChild(argument);
}

QString SoapMessage::toXmlString() const
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    QTextStream stream(&text);
    // Saves only the root element, since a parsed document may carry its own XML declaration,
    // which would then appear twice.
    m_document.documentElement().save(stream, -1);
    stream.flush();
    return text;
}

bool SoapMessage::setContent(const QByteArray &xml)
{
    if (xml.trimmed().isEmpty()) {
        failContent(QStringLiteral("The SOAP reply is empty"));
        return false;
    }
    // Parsed into a local document with namespace processing off, so tag names keep the prefixes
    // that the helpers above split.
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(xml, false, &error, &line, &column)) {
        failContent(QStringLiteral("The SOAP reply is not well-formed XML: %1 (line %2, column %3)")
                        .arg(error).arg(line).arg(column));
        return false;
    }
    // Must be stored before the check, because body() searches m_document. A rejected document
    // does not stay: failContent replaces it.
    m_document = document;
    if (!isEnvelopeElement(m_document.documentElement(), QStringLiteral("Envelope")) || body().isNull()) {
        failContent(QStringLiteral("The reply is not a SOAP 1.1 envelope with a body"));
        return false;
    }
    return true;
}

// The reset comes first: it discards the rejected document and provides the Body that makeFault
// puts the fault into.
void SoapMessage::failContent(const QString &why)
{
    reset();
    setFaultCode(Client);
    setFaultString(why);
}

bool SoapMessage::isFault() const
{
    return !fault().isNull();
}

SoapMessage::FaultCode SoapMessage::faultCode() const
{
    QString code = childByLocalName(fault(), QStringLiteral("faultcode")).text().trimmed();
    // "SOAP-ENV:Client.Authentication" becomes "Client.Authentication" here and "Client" on the
    // next line. Without a dot, left(-1) returns the whole string.
    code = code.mid(code.indexOf(QLatin1Char(':')) + 1);
    code = code.left(code.indexOf(QLatin1Char('.')));
    for (int i = VersionMismatch; i < Other; ++i) {
        if (code == QLatin1String(kFaultCodeNames[i]))
            return FaultCode(i);
    }
    return Other;
}

// Returns a fault that is already there, so setting the code and then the text fills one element.
// Otherwise it replaces the body's content; the new faultcode is empty, which faultCode() reads as
// Other.
QDomElement SoapMessage::makeFault()
{
    QDomElement existing = fault();
    if (!existing.isNull())
        return existing;
    QDomElement content = body();
    clearChildren(content);
    QDomElement element = m_document.createElement(envelopeName(QStringLiteral("Fault")));
    element.appendChild(m_document.createElement(QStringLiteral("faultcode")));
    element.appendChild(m_document.createElement(QStringLiteral("faultstring")));
    content.appendChild(element);
    return element;
}

void SoapMessage::setFaultCode(FaultCode code)
{
    const QString name = code == Other ? QStringLiteral("Other") : QLatin1String(kFaultCodeNames[code]);
    setChildText(makeFault(), QStringLiteral("faultcode"), envelopeName(name));
}

QString SoapMessage::faultString() const
{
    return childByLocalName(fault(), QStringLiteral("faultstring")).text();
}

void SoapMessage::setFaultString(const QString &text)
{
    setChildText(makeFault(), QStringLiteral("faultstring"), text);
}

// An empty return element still counts, so this can be true while returnValue() is an empty
// string.
bool SoapMessage::hasReturnValue() const
{
    return !method().firstChildElement().isNull();
}

QString SoapMessage::returnValue() const
{
    // On a fault or an empty body each step of the chain yields a null element, whose text is
    // empty.
    return method().firstChildElement().text();
}
