/*
 * Joins an OcrEngineIterator to a mini window controller and a settings object through signal and
 * slot signatures, and feeds the iterator with items made from plain text. The constructor makes
 * the connections in three groups: requests from the controller to the history, answers and state
 * from the history, and settings changes to the controller. After that, scan() builds an item and
 * registers it with the iterator, whose signals then reach the controller over these links.
 */
#include "MiniWindowHistory.h"

#include "miniwindow/MiniMasterForm.h"
#include "settings/GlobalSettings.h"


namespace {

// Signatures given as text are matched only at run time, and a mismatch makes connect() return
// false. Stopping the program here keeps a test from running on with a link silently absent.
void wire(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    if (!QObject::connect(sender, signal, receiver, slot))
        qFatal("cannot connect %s to %s", signal, slot);
}

} // namespace

// The language is read once, so a later change in the settings does not alter what the
// two-argument scan() uses. Neither pointer is stored or owned.
MiniWindowHistory::MiniWindowHistory(MiniMasterForm *controller, GlobalSettings *settings)
    : m_language(settings->getSelectedEngineLanguage())
{
    OcrEngineIterator *history = &m_iterator;
    wire(controller, SIGNAL(getNextOcrText(QSharedPointer<ProcessedImageData>*)), history,
         SLOT(getNextOcrText(QSharedPointer<ProcessedImageData>*)));
    wire(controller, SIGNAL(getPreviusOcrText(QSharedPointer<ProcessedImageData>*)), history,
         SLOT(getPreviusOcrText(QSharedPointer<ProcessedImageData>*)));
    wire(controller, SIGNAL(getLastOcrText(QSharedPointer<ProcessedImageData>*)), history,
         SLOT(getLastOcrText(QSharedPointer<ProcessedImageData>*)));
    wire(controller, SIGNAL(getFirstOcrText(QSharedPointer<ProcessedImageData>*)), history,
         SLOT(getFirstOcrText(QSharedPointer<ProcessedImageData>*)));
    // The signal ends in "At" and the slot in "AT". The text must match each declaration exactly,
    // so the two spellings cannot be evened out here alone.
    wire(controller, SIGNAL(getOcrTextAt(int,QSharedPointer<ProcessedImageData>*)), history,
         SLOT(getOcrTextAT(int,QSharedPointer<ProcessedImageData>*)));
    wire(controller, SIGNAL(getCurrentIndex(int&)), history, SLOT(getCurrentIndex(int&)));
    wire(controller, SIGNAL(deleteAll()), history, SLOT(clearHistory()));
    wire(controller, SIGNAL(deleteCurrent()), history, SLOT(deleteCurrent()));
    wire(controller, SIGNAL(reqCurrentState()), history, SLOT(StateChanged()));
    wire(controller, SIGNAL(reqTranslationForCurrent()), history, SLOT(translateCurrent()));
    wire(controller, SIGNAL(moveToNewResultAtIndex(int,QSharedPointer<ProcessedImageData>*)), history,
         SLOT(moveToIndex(int,QSharedPointer<ProcessedImageData>*)));

    wire(history, SIGNAL(ocrNewDataReadyAtIndex(int)), controller, SLOT(handleNewResultAtIndex(int)));
    wire(history, SIGNAL(ocrMoveDataReadyAtIndex(int)), controller, SLOT(handleMoveResultAtIndex(int)));
    wire(history, SIGNAL(ocrCountChanged(int)), controller, SLOT(ocrCountChanged(int)));
    wire(history, SIGNAL(currentIndexChanged(int)), controller, SLOT(currentIndexChanged(int)));
    wire(history, SIGNAL(currentIndexesState(int,int)), controller, SLOT(setCurrentIndexesState(int,int)));
    wire(history, SIGNAL(haveNext(bool)), controller, SLOT(setNextArrowAvailable(bool)));
    wire(history, SIGNAL(havePrevius(bool)), controller, SLOT(setPreviusArrowAvailable(bool)));
    wire(history, SIGNAL(clearItems()), controller, SLOT(init()));
    wire(history, SIGNAL(iteratorTranslationReady(QSharedPointer<ProcessedImageData>,QString*,LanguageMeta,bool)),
         controller, SLOT(getTranslatedText(QSharedPointer<ProcessedImageData>,QString*,LanguageMeta,bool)));
    // The one link from the history to the settings. Its reference argument lets the slot write an
    // answer that the emitter can read once the emit returns, which needs a direct connection.
    wire(history, SIGNAL(needTranslationDestLanguage(LanguageMeta&)), settings,
         SLOT(getCurrentTranslationLanguage(LanguageMeta&)));

    wire(settings, SIGNAL(OnTranslationActivationChaneged(bool)), controller, SLOT(setIsTranslationActive(bool)));
    wire(settings, SIGNAL(OnTtsEngineStatusChanged(bool&)), controller, SLOT(setIsTtsActive(bool&)));
    wire(settings, SIGNAL(OnTtsTranslationStatusChanged(bool&)), controller, SLOT(setIsTranslationTtsActive(bool&)));
    wire(settings, SIGNAL(selectedTranslationLanguageChanged(LanguageMeta)), controller,
         SLOT(setTranslationLanguage(LanguageMeta)));
    wire(settings, SIGNAL(selectedEngineLanguageChanged(EngineLanguageMeta)), controller,
         SLOT(ocrLanguageChanged(EngineLanguageMeta)));
    wire(settings, SIGNAL(OnFeatureAvailabilityChanged(Features)), controller,
         SLOT(OnFeatureAvailabilityChanged(Features)));
}

QSharedPointer<ProcessedImageData> MiniWindowHistory::scan(const QString &text, ScanType type)
{
    return scan(text, type, m_language);
}

QSharedPointer<ProcessedImageData> MiniWindowHistory::scan(const QString &text, ScanType type,
                                                           const EngineLanguageMeta &language)
{
    // The item gets its language, type and text before it is registered, so slots that run during
    // registration meet a filled item. The caller receives the registered object itself, not a
    // copy.
    auto item = QSharedPointer<ProcessedImageData>::create();
    item->setScanLanguage(language);
    item->setScanType(type);
    item->set_Text(&text);
    m_iterator.registerDataObject(item);
    return item;
}
