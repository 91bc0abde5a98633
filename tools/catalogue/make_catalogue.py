#!/usr/bin/python3
"""Writes the built-in language catalogue, resources/SettingsQuovi.xml.

The rows (codes, ids, name keys, short names, speech names and speech ids)
are the tables below. The display name of every language in every interface
language comes from Debian's iso-codes package: the English ISO 639 names
in /usr/share/iso-codes/json and their translations in
/usr/share/locale/<language>/LC_MESSAGES/iso_639-3.mo (iso_639-2.mo for
language groups, iso_3166-1.mo and iso_15924.mo for the country or script
that tells two variants of one language apart). A language name that
iso-codes does not translate is taken from the CLDR data of Debian's
python3-babel package; one that neither has keeps its English form.

Usage: tools/catalogue/make_catalogue.py [-o FILE]   (default: stdout)
"""

import argparse
import gettext
import json
import os
import re
import sys
from xml.sax.saxutils import escape

from babel import Locale, UnknownLocaleError

ISO_JSON = "/usr/share/iso-codes/json"
LOCALE_DIR = "/usr/share/locale"
CATALOGUE_VERSION = 16

# Interface languages in file order: locale, native name, gettext folder of
# its iso-codes translations (None: the English names are used as they are).
INTERFACE = [
    ("he_IL", "עברית", "he"),
    ("en_US", "English", None),
    ("ru_RU", "Pусский", "ru"),  # first letter is the Latin capital P
    ("es_ES", "Español", "es"),
    ("cs_CZ", "Čeština", "cs"),
    ("ja_JP", "日本語", "ja"),
    ("zh_CN", "中文", "zh_CN"),
    ("pt_BR", "Brasileiro", "pt_BR"),
    ("nl_NL", "Nederlands", "nl"),
    ("de_DE", "Deutsch", "de"),
    ("fr_FR", "Français", "fr"),
    ("it_IT", "Italiano", "it"),
    ("ko_KR", "한국어", "ko"),
    ("pl_PL", "Polski", "pl"),
    ("pt_PT", "Português", "pt"),
    ("ar_EG", "العربية", "ar"),
    ("tr_TR", "Türkçe", "tr"),
]

# Language names are listed for every interface language except this one.
NO_LANGUAGE_NAMES = "ar_EG"

# Qualifiers that iso-codes has no entry for, per interface locale.
WORDS = {
    "Simplified": {
        "he_IL": "מפושטת", "ru_RU": "упрощённый", "es_ES": "simplificado",
        "cs_CZ": "zjednodušená", "ja_JP": "簡体字", "zh_CN": "简体",
        "pt_BR": "simplificado", "nl_NL": "vereenvoudigd", "de_DE": "vereinfacht",
        "fr_FR": "simplifié", "it_IT": "semplificato", "ko_KR": "간체",
        "pl_PL": "uproszczony", "pt_PT": "simplificado", "tr_TR": "basitleştirilmiş",
    },
    "Traditional": {
        "he_IL": "מסורתית", "ru_RU": "традиционный", "es_ES": "tradicional",
        "cs_CZ": "tradiční", "ja_JP": "繁体字", "zh_CN": "繁体",
        "pt_BR": "tradicional", "nl_NL": "traditioneel", "de_DE": "traditionell",
        "fr_FR": "traditionnel", "it_IT": "tradizionale", "ko_KR": "번체",
        "pl_PL": "tradycyjny", "pt_PT": "tradicional", "tr_TR": "geleneksel",
    },
    "Vertical": {
        "he_IL": "אנכי", "ru_RU": "вертикальный", "es_ES": "vertical",
        "cs_CZ": "svislý", "ja_JP": "縦書き", "zh_CN": "竖排",
        "pt_BR": "vertical", "nl_NL": "verticaal", "de_DE": "vertikal",
        "fr_FR": "vertical", "it_IT": "verticale", "ko_KR": "세로쓰기",
        "pl_PL": "pionowy", "pt_PT": "vertical", "tr_TR": "dikey",
    },
    "Alphanumeric": {
        "he_IL": "אלפאנומרי", "ru_RU": "Буквенно-цифровой", "es_ES": "Alfanumérico",
        "cs_CZ": "Alfanumerický", "ja_JP": "英数字", "zh_CN": "字母数字",
        "pt_BR": "Alfanumérico", "nl_NL": "Alfanumeriek", "de_DE": "Alphanumerisch",
        "fr_FR": "Alphanumérique", "it_IT": "Alfanumerico", "ko_KR": "영숫자",
        "pl_PL": "Alfanumeryczny", "pt_PT": "Alfanumérico", "tr_TR": "Alfanümerik",
    },
}


class Lang:
    """What one name key stands for.

    iso: ISO 639-3 code (or "639-2:code" for a language group); english:
    the English name where the ISO one is unwieldy; country / script / word:
    the qualifier of a variant; literal: the same name in every language.
    speech: the id given to both speech services (None: no id, "xx");
    google / ext override it per service; tts: the speech language name
    (default: the English name).
    """

    def __init__(self, iso, short, speech=None, google=None, ext=None, tts=None,
                 english=None, country=None, script=None, word=None, literal=None):
        self.iso = iso
        self.short = short
        self.google = google or speech or "xx"
        self.ext = ext or speech or "xx"
        self.tts = tts
        self.english = english
        self.country = country
        self.script = script
        self.word = word
        self.literal = literal


L = Lang
KEYS = {
    "ENGLISH_US": L("eng", "En", tts="xx"),
    "ENGLISH_UK": L("eng", "En", "en", country="GB"),
    "NORWEGIAN": L("nor", "No", "no"),
    "NYNORSK": L("nno", "Nn", "no"),
    "KURDISH": L("kur", "Ku"),
    "CEBUANO": L("ceb", "Cb"),
    "MALAGASY": L("mlg", "Mg"),
    "MAORI": L("mri", "Mi"),
    "NYANJA": L("nya", "Ny"),
    "SAMOAN": L("smo", "Sm"),
    "SHONA": L("sna", "Sn"),
    "SOMALI": L("som", "So"),
    "SUNDANESE": L("sun", "Su"),
    "JAVANESE": L("jav", "Jv"),
    "BOSNIAN_LATIN": L("bos", "Bs", "bs", script="Latn"),
    "BOSNIAN_CYRILLIC": L("bos", "Bs", "bs", script="Cyrl"),
    "ARABIC": L("ara", "Ar", "ar"),
    "FARSI": L("fas", "Fa", "fa"),
    "AFRIKAANS": L("afr", "Af", "nl"),
    "ARMENIAN": L("hye", "Hy", "ru"),
    "AZERI_LATIN": L("aze", "Az", "az", script="Latn"),
    "AZERI_CYRILIC": L("aze", "Az", "az", script="Cyrl"),
    "BYELORUSSIAN": L("bel", "Be", "be"),
    "BULGARIAN": L("bul", "Bg", "bg"),
    "CATALAN": L("cat", "Ca", "ca"),
    "CZECH": L("ces", "Cs", "cs"),
    "ESTONIAN": L("est", "Et", "et"),
    "GEORGIAN": L("kat", "Ka", "ka"),
    "HAITIAN_CREOLE": L("hat", "Ht", "ht", english="Haitian Creole"),
    "HINDI": L("hin", "Hi", "hi"),
    "HMONG": L("hmn", "Hm", google="mwn", ext="mww"),
    "HUNGARIAN": L("hun", "Hu", "hu"),
    "INDONESIAN": L("ind", "Id", "id"),
    "JAPANESE": L("jpn", "Ja", "ja"),
    "VERTICAL_JAPANESE": L("jpn", "Ja", "ja", word="Vertical"),
    "KAZAKH": L("kaz", "Kk", "kk"),
    "LITHUANIAN": L("lit", "Lt", "lt"),
    "MALAY": L("msa", "Ms", "ms"),
    "SLOVAK": L("slk", "Sk", "sk"),
    "SLOVENIAN": L("slv", "Sl", "sl"),
    "THAI": L("tha", "Th", "th"),
    "URDU": L("urd", "Ur", "ur"),
    "VIETNAMESE": L("vie", "Vi", "vi"),
    "DANISH": L("dan", "Da", "da"),
    "GERMAN": L("deu", "De", "de"),
    "SWISS_GERMAN": L("gsw", "Sg", "da"),
    "GREEK": L("ell", "El", "el", english="Greek"),
    "SPANISH": L("spa", "Es", "es"),
    "MEXICAN": L("spa", "Es", "es", country="MX"),
    "FINNISH": L("fin", "Fi", "fi"),
    "FRENCH": L("fra", "Fr", "fr"),
    "ITALIAN": L("ita", "It", "it"),
    "HEBREW": L("heb", "He", google="iw", ext="he"),
    "KOREAN": L("kor", "Ko", "ko"),
    "LATVIAN": L("lav", "Lv", "lv"),
    "DUTCH": L("nld", "Nl", "nl"),
    "POLISH": L("pol", "Pl", "pl"),
    "PORTUGUESE": L("por", "Pt", "pt"),
    "PORTUGUESE_BRASILIAN": L("por", "Br", "br", tts="Portuguese", country="BR"),
    "ROMANIAN": L("ron", "Ro", "ro"),
    "MOLDAVIAN": L("ron", "Mo", "ro", country="MD"),
    "RUSSIAN": L("rus", "Ru", "ru"),
    "SWEDISH": L("swe", "Sv", "sv"),
    "TURKISH": L("tur", "Tr", "tr"),
    "UKRAINIAN": L("ukr", "Uk", "uk"),
    "CHINESE_SIMPLIFIED": L("zho", "Zh", google="zh-CH", ext="zh-CHS", word="Simplified"),
    "CHINESE_TRADITIONAL": L("zho", "Tw", google="zh-TW", ext="zh-CHT", word="Traditional"),
    "SWAHILI": L("swa", "Sw", "sw"),
    "FRISIAN": L("fry", "Fy", "nl"),
    "BASQUE": L("eus", "Eu", google="eu-ES", ext="eu"),
    "MACEDONIAN": L("mkd", "Mk", "mk"),
    "LUXEMB": L("ltz", "Lb", "de"),
    "UZBEK_LATIN": L("uzb", "Uz", "uz", script="Latn"),
    "MONGOLIAN_CYRILLIC": L("mon", "Mn", script="Cyrl"),
    "WELSH": L("cym", "Cy", "cy"),
    "MALTESE": L("mlt", "Mt", "mt"),
    "QUECHA": L("que", "Qu"),
    "FRIULIAN": L("fur", "Fu"),
    "GREENLANDIC": L("kal", "Kl"),
    "RHAETO_ROMAN": L("roh", "Rm"),
    "SARDINIAN": L("srd", "Sc"),
    "BEMBA": L("bem", "Bb"),
    "CHAMORRO": L("cha", "Ch"),
    "GANDA": L("lug", "Lg"),
    "HANI": L("hni", "Hn"),
    "IDO": L("ido", "Io"),
    "KICONGO": L("kon", "Kg"),
    "KINYARWANDA": L("kin", "Rw"),
    "MAYAN": L("639-2:myn", "Ma"),
    "MINANGKABAU": L("min", "Mb"),
    "NAHUATL": L("639-2:nah", "Nh"),
    "RUNDI": L("run", "Rn"),
    "SOTHO": L("sot", "St"),
    "TAHITIAN": L("tah", "Ty"),
    "TONGA": L("ton", "To"),
    "TSWANA": L("tsn", "Tn"),
    "WOLOF": L("wol", "Wo"),
    "ZAPOTEC": L("zap", "Zp"),
    "PIDGIN_NIGERIA": L("pcm", "Pc"),
    "OCCITAN": L("oci", "Oc"),
    "MANX": L("glv", "Gv"),
    "TOK_PISIN": L("tpi", "Tp"),
    "BISLAMA": L("bis", "Bi"),
    "HILIGAYNON": L("hil", "Hg"),
    "KAPAMPANGAN": L("pam", "Kp"),
    "BALINESE": L("ban", "Bl"),
    "BIKOL": L("bik", "Bk"),
    "ILOCANO": L("ilo", "Il"),
    "MADURESE": L("mad", "Md"),
    "WARAY": L("war", "Wr"),
    "SERBIAN": L("srp", "Sr", "sr"),
    "SERBIAN_LATIN": L("srp", "Sr", "sr", script="Latn"),
    "CROATIAN": L("hrv", "Hr", "hr"),
    "AFAAN": L("orm", "Om"),
    "ASTURIAN": L("ast", "At"),
    "LUBA": L("lub", "Lu"),
    "PAPAMIENTO": L("pap", "Pp"),
    "TETUM": L("tet", "Tm"),
    "FAROESE": L("fao", "Fo"),
    "AYMARA": L("aym", "Ay"),
    "BRETON": L("bre", "Br"),
    "TURKMEN": L("tuk", "Tk"),
    "TATAR": L("tat", "Tt"),
    "ESPERANTO": L("epo", "Eo", "eo"),
    "GALICIAN": L("glg", "Gl", "gl"),
    "ICELANDIC": L("isl", "Is", "is"),
    "LATIN": L("lat", "La", "la"),
    "ZULU": L("zul", "Zu", "zu", tts="zu_ZA"),
    "ALBANIAN": L("sqi", "Sq", "sq"),
    "CORSICAN": L("cos", "Co"),
    "FIJIAN": L("fij", "Fj"),
    "IRISH": L("gle", "Ga", "ga"),
    "SCOTTISH_GAELIC": L("gla", "Gd"),
    "TAGALOG": L("tgl", "Tl", "tl"),
    "XHOSA": L("xho", "Xh"),
    "CMC7": L(None, "CMC7", "en", tts="CMC7", literal="CMC7"),
}

# Translation languages in file order: id, name key word.
TRANSLATION_ROWS = [
    ("en", "ENGLISH_US"), ("no", "NORWEGIAN"), ("ku", "KURDISH"), ("ceb", "CEBUANO"),
    ("mg", "MALAGASY"), ("mi", "MAORI"), ("ny", "NYANJA"), ("sm", "SAMOAN"),
    ("sn", "SHONA"), ("so", "SOMALI"), ("su", "SUNDANESE"), ("jw", "JAVANESE"),
    ("bs", "BOSNIAN_LATIN"), ("ar", "ARABIC"), ("af", "AFRIKAANS"), ("hy", "ARMENIAN"),
    ("az", "AZERI_LATIN"), ("be", "BYELORUSSIAN"), ("bg", "BULGARIAN"), ("ca", "CATALAN"),
    ("cs", "CZECH"), ("et", "ESTONIAN"), ("ka", "GEORGIAN"), ("ht", "HAITIAN_CREOLE"),
    ("hi", "HINDI"), ("hmn", "HMONG"), ("hu", "HUNGARIAN"), ("id", "INDONESIAN"),
    ("ja", "JAPANESE"), ("kk", "KAZAKH"), ("lt", "LITHUANIAN"), ("ms", "MALAY"),
    ("sk", "SLOVAK"), ("sl", "SLOVENIAN"), ("th", "THAI"), ("ur", "URDU"),
    ("vi", "VIETNAMESE"), ("da", "DANISH"), ("de", "GERMAN"), ("el", "GREEK"),
    ("es", "SPANISH"), ("fi", "FINNISH"), ("fr", "FRENCH"), ("it", "ITALIAN"),
    ("iw", "HEBREW"), ("ko", "KOREAN"), ("lv", "LATVIAN"), ("nl", "DUTCH"),
    ("pl", "POLISH"), ("pt", "PORTUGUESE"), ("ro", "ROMANIAN"), ("ru", "RUSSIAN"),
    ("sv", "SWEDISH"), ("tr", "TURKISH"), ("uk", "UKRAINIAN"), ("zh-CN", "CHINESE_SIMPLIFIED"),
    ("zh-TW", "CHINESE_TRADITIONAL"), ("sw", "SWAHILI"), ("fy", "FRISIAN"), ("eu", "BASQUE"),
    ("mk", "MACEDONIAN"), ("lb", "LUXEMB"), ("uzb", "UZBEK_LATIN"), ("mon", "MONGOLIAN_CYRILLIC"),
    ("cy", "WELSH"), ("mt", "MALTESE"),
]
TRANSLATION_WITHOUT_TTS = {"ro"}
TRANSLATION_WITHOUT_TURKISH_NAMES = {"no", "ka", "hi", "hmn", "th", "ur"}

# OCR languages in file order: code, id, name key word.
OCR_ROWS = [
    (11001100, "en", "ENGLISH_US"), (220, "en", "ENGLISH_US"), (225, "en-GB", "ENGLISH_UK"),
    (273, "no", "NYNORSK"), (279, "qu", "QUECHA"), (282, "fur", "FRIULIAN"),
    (283, "kl", "GREENLANDIC"), (285, "rm", "RHAETO_ROMAN"), (286, "sc", "SARDINIAN"),
    (287, "ku", "KURDISH"), (288, "ceb", "CEBUANO"), (289, "bem", "BEMBA"),
    (290, "ch", "CHAMORRO"), (292, "lg", "GANDA"), (293, "hni", "HANI"), (294, "io", "IDO"),
    (296, "kg", "KICONGO"), (297, "rw", "KINYARWANDA"), (298, "mg", "MALAGASY"),
    (299, "mi", "MAORI"), (300, "myn", "MAYAN"), (301, "min", "MINANGKABAU"),
    (302, "nah", "NAHUATL"), (303, "ny", "NYANJA"), (304, "rn", "RUNDI"), (305, "sm", "SAMOAN"),
    (306, "sn", "SHONA"), (307, "so", "SOMALI"), (308, "st", "SOTHO"), (309, "su", "SUNDANESE"),
    (310, "ty", "TAHITIAN"), (311, "to", "TONGA"), (312, "tn", "TSWANA"), (313, "wo", "WOLOF"),
    (315, "zap", "ZAPOTEC"), (316, "jw", "JAVANESE"), (317, "pcm", "PIDGIN_NIGERIA"),
    (318, "oc", "OCCITAN"), (319, "gv", "MANX"), (320, "tpi", "TOK_PISIN"), (321, "bi", "BISLAMA"),
    (322, "hil", "HILIGAYNON"), (323, "pam", "KAPAMPANGAN"), (324, "ban", "BALINESE"),
    (325, "bik", "BIKOL"), (326, "ilo", "ILOCANO"), (327, "mad", "MADURESE"), (328, "war", "WARAY"),
    (330, "sr-Latn", "SERBIAN_LATIN"), (343, "af", "AFAAN"), (344, "ast", "ASTURIAN"),
    (346, "lu", "LUBA"), (347, "pap", "PAPAMIENTO"), (353, "es-MX", "MEXICAN"),
    (354, "bs", "BOSNIAN_LATIN"), (355, "bs-Cyrl", "BOSNIAN_CYRILLIC"), (358, "tet", "TETUM"),
    (281, "fo", "FAROESE"), (280, "ay", "AYMARA"), (276, "sw", "SWAHILI"), (272, "fy", "FRISIAN"),
    (270, "br", "BRETON"), (269, "eu", "BASQUE"), (271, "af", "AFRIKAANS"), (260, "mk", "MACEDONIAN"),
    (258, "lb", "LUXEMB"), (361, "uzb", "UZBEK_LATIN"), (360, "mon", "MONGOLIAN_CYRILLIC"),
    (350, "cy", "WELSH"), (349, "tk", "TURKMEN"), (348, "tt", "TATAR"), (341, "mt", "MALTESE"),
    (221, "zh-TW", "CHINESE_TRADITIONAL"), (222, "zh-CN", "CHINESE_SIMPLIFIED"),
    (345, "az", "AZERI_LATIN"), (368, "az", "AZERI_CYRILIC"), (259, "be", "BYELORUSSIAN"),
    (223, "da", "DANISH"), (224, "nl", "DUTCH"), (226, "fi", "FINNISH"), (227, "fr", "FRENCH"),
    (228, "de", "GERMAN"), (229, "el", "GREEK"), (230, "iw", "HEBREW"), (231, "it", "ITALIAN"),
    (232, "ko", "KOREAN"), (233, "lv", "LATVIAN"), (234, "no", "NORWEGIAN"), (235, "pl", "POLISH"),
    (236, "pt", "PORTUGUESE"), (237, "pt", "PORTUGUESE_BRASILIAN"), (238, "ro", "ROMANIAN"),
    (239, "ru", "RUSSIAN"), (240, "es", "SPANISH"), (241, "sv", "SWEDISH"), (242, "tr", "TURKISH"),
    (243, "uk", "UKRAINIAN"), (261, "bg", "BULGARIAN"), (255, "hr", "CROATIAN"), (252, "cs", "CZECH"),
    (340, "eo", "ESPERANTO"), (262, "et", "ESTONIAN"), (250, "gl", "GALICIAN"),
    (253, "hu", "HUNGARIAN"), (251, "is", "ICELANDIC"), (278, "ja", "JAPANESE"), (359, "kk", "KAZAKH"),
    (331, "la", "LATIN"), (356, "ro", "MOLDAVIAN"), (256, "sr", "SERBIAN"), (257, "sl", "SLOVENIAN"),
    (357, "sg", "SWISS_GERMAN"), (342, "zu", "ZULU"), (265, "sq", "ALBANIAN"), (264, "co", "CORSICAN"),
    (291, "fj", "FIJIAN"), (267, "ga", "IRISH"), (263, "lt", "LITHUANIAN"),
    (268, "gd", "SCOTTISH_GAELIC"), (254, "sk", "SLOVAK"), (277, "tl", "TAGALOG"), (314, "xh", "XHOSA"),
    (366, "ja", "VERTICAL_JAPANESE"), (266, "ca", "CATALAN"), (284, "ht", "HAITIAN_CREOLE"),
    (274, "id", "INDONESIAN"), (275, "ms", "MALAY"), (332, "CMC7", "CMC7"),
]
# Languages the engine does not offer yet; kept in the file inside comments.
OCR_COMMENTED_ROWS = [(364, "fa", "FARSI"), (365, "ar", "ARABIC"), (367, "th", "THAI")]

ALPHANUMERIC_CODE = 11001100
OCR_ROW_NAMES_WORD = {ALPHANUMERIC_CODE: "Alphanumeric"}
OCR_ROW_GOOGLE_TTS_ID = {359: "ikkt"}
OCR_ROW_WITHOUT_SPANISH_NAMES = {237}
OCR_ROW_NOT_TRANSLATABLE = {357}


def load_iso(name, key):
    with open(os.path.join(ISO_JSON, name + ".json"), encoding="utf-8") as f:
        return json.load(f)[key]


def load_iso_names():
    """English ISO names by code: (639-3, 639-2, 3166-1 country, 15924 script)."""
    lang3 = {e["alpha_3"]: e["name"] for e in load_iso("iso_639-3", "639-3")}
    lang2 = {e["alpha_3"]: e["name"] for e in load_iso("iso_639-2", "639-2")}
    countries = {e["alpha_2"]: e.get("common_name", e["name"]) for e in load_iso("iso_3166-1", "3166-1")}
    scripts = {e["alpha_4"]: e["name"] for e in load_iso("iso_15924", "15924")}
    return lang3, lang2, countries, scripts


def load_cldr_codes():
    """CLDR names a language by its ISO 639-1 code where it has one, else by
    its ISO 639-3 (or 639-2) code."""
    return {e["alpha_3"]: e.get("alpha_2", e["alpha_3"]) for e in load_iso("iso_639-3", "639-3")}


class Names:
    """Display names of languages in the interface languages."""

    def __init__(self):
        self.lang3, self.lang2, self.countries, self.scripts = load_iso_names()
        self.cldr_codes = load_cldr_codes()
        self.catalogs = {}
        self.cldr = {}
        self.untranslated = []

    def translate(self, domain, msgid, folder):
        if folder is None:
            return msgid
        key = (domain, folder)
        if key not in self.catalogs:
            path = os.path.join(LOCALE_DIR, folder, "LC_MESSAGES", domain + ".mo")
            with open(path, "rb") as f:
                self.catalogs[key] = gettext.GNUTranslations(f)
        return self.catalogs[key].gettext(msgid)

    def cldr_language(self, code, folder):
        """The CLDR name of a language in a gettext folder's language, or None."""
        if folder not in self.cldr:
            try:
                self.cldr[folder] = Locale.parse(folder).languages
            except UnknownLocaleError:
                self.cldr[folder] = {}
        return self.cldr[folder].get(self.cldr_codes.get(code, code))

    @staticmethod
    def tidy(text):
        """Drops what ISO adds to a plain language name: alternative names
        after ";" and a closing remark such as "(macrolanguage)"."""
        text = re.split(r"[;；]", text)[0]
        return re.sub(r"\s*[(（][^()（）]*[)）]\s*$", "", text).strip()

    def language(self, lang, folder):
        """The language's name, from the first ISO entry that has a
        translation: its ISO 639-3 name, then its ISO 639-2 name."""
        if folder is None and lang.english:
            return lang.english
        code = lang.iso.split(":")[-1]
        candidates = []
        if not lang.iso.startswith("639-2:"):
            candidates.append(("iso_639-3", self.lang3[code]))
        if code in self.lang2:
            candidates.append(("iso_639-2", self.lang2[code]))
        for domain, msgid in candidates:
            text = self.translate(domain, msgid, folder)
            if folder is None or text != msgid:
                return self.tidy(text)
        # CLDR's names are display names already: a closing remark such as
        # "(Haiti)" is part of the name.
        text = self.cldr_language(code, folder)
        if text:
            return text
        self.untranslated.append((folder, candidates[0][1]))
        return self.language(lang, None)

    def qualifier(self, lang, locale, folder):
        if lang.country:
            return self.translate("iso_3166-1", self.countries[lang.country], folder)
        if lang.script:
            return self.translate("iso_15924", self.scripts[lang.script], folder)
        if lang.word:
            return WORDS[lang.word].get(locale, lang.word)
        return None

    def name(self, lang, locale, folder):
        if lang.literal:
            return lang.literal
        base = self.language(lang, folder)
        qualifier = self.qualifier(lang, locale, folder)
        text = "%s (%s)" % (base, qualifier) if qualifier else base
        return text[0].upper() + text[1:]

    def speech_name(self, lang):
        """The English name without the variant: "Portuguese" for Brazilian."""
        return self.language(lang, None)


def attr(name, value):
    return '%s="%s"' % (name, escape(str(value), {'"': "&quot;"}))


def element(indent, name, attrs, children=None):
    head = " " * indent + "<" + " ".join([name] + [attr(k, v) for k, v in attrs])
    if not children:
        return [head + "/>"]
    return [head + ">"] + children + [" " * indent + "</%s>" % name]


def tr_elements(names, lang, skip, word=None):
    lines = []
    for locale, _, folder in INTERFACE:
        if locale == NO_LANGUAGE_NAMES or locale in skip:
            continue
        if word:
            text = WORDS[word].get(locale, word)
        else:
            text = names.name(lang, locale, folder)
        lines += element(3, "Tr", [("lang", locale), ("name", text), ("shortName", lang.short)])
    return lines


def locale_section():
    lines = []
    for locale, native, _ in INTERFACE:
        trs = []
        for other, _, _ in INTERFACE:
            trs += element(3, "Tr", [("lang", other), ("name", native)])
        lines += element(2, "LocaleTr", [("lang", locale)], trs)
    return element(1, "LocaleTrans", [], lines)


def speech_attrs(lang, tts, google):
    attrs = [] if tts is None else [("tts", tts)]
    return attrs + [("GoogleTtsId", google), ("extTtsId", lang.ext)]


def translation_section(names):
    lines = []
    for ident, key in TRANSLATION_ROWS:
        lang = KEYS[key]
        tts = None if ident in TRANSLATION_WITHOUT_TTS else (lang.tts or names.speech_name(lang))
        attrs = [("id", ident), ("name", "APP_ENGINE_LNG_" + key), ("shortName", lang.short)]
        attrs += speech_attrs(lang, tts, lang.google)
        skip = {"tr_TR"} if ident in TRANSLATION_WITHOUT_TURKISH_NAMES else set()
        lines += element(2, "Language", attrs, tr_elements(names, lang, skip))
    return element(1, "Languages", [("selectedId", "iw")], lines)


def ocr_attrs(names, code, ident, key):
    lang = KEYS[key]
    attrs = [("value", code), ("id", ident), ("name", "APP_ENGINE_LNG_" + key),
             ("shortName", lang.short)]
    attrs += speech_attrs(lang, lang.tts or names.speech_name(lang),
                          OCR_ROW_GOOGLE_TTS_ID.get(code, lang.google))
    if code in OCR_ROW_NOT_TRANSLATABLE:
        attrs.append(("translateable", "false"))
    return attrs


def ocr_section(names):
    lines = []
    for code, ident, key in OCR_ROWS:
        skip = {"es_ES"} if code in OCR_ROW_WITHOUT_SPANISH_NAMES else set()
        trs = tr_elements(names, KEYS[key], skip, OCR_ROW_NAMES_WORD.get(code))
        lines += element(2, "EngineLanguage", ocr_attrs(names, code, ident, key), trs)
    for code, ident, key in OCR_COMMENTED_ROWS:
        line = element(0, "EngineLanguage", ocr_attrs(names, code, ident, key))[0]
        lines.append("  <!-- %s -->" % line)
    return element(1, "EngineLanguages", [], lines)


# Name keys whose short name is deliberately not the ISO 639-1 code.
SHORT_NAME_EXCEPTIONS = {"PORTUGUESE_BRASILIAN", "MOLDAVIAN", "CHINESE_TRADITIONAL",
                         "SWISS_GERMAN", "CMC7"}


def check_tables():
    """The rows must keep the properties the program relies on."""
    codes = [row[0] for row in OCR_ROWS]
    assert len(codes) == len(set(codes)) == 128, "OCR codes must be 128 distinct ones"
    assert len({row[0] for row in TRANSLATION_ROWS}) == len(TRANSLATION_ROWS) == 66
    # First-run defaults pick the first OCR language, in code order, whose
    # short name begins with the locale's language code: a short name begins
    # with the language's own ISO 639-1 code, or with no such code at all.
    alpha2 = {e["alpha_3"]: e.get("alpha_2") for e in load_iso("iso_639-3", "639-3")}
    all_alpha2 = {code for code in alpha2.values() if code}
    for key, lang in KEYS.items():
        if key in SHORT_NAME_EXCEPTIONS:
            continue
        own = alpha2.get(lang.iso.split(":")[-1])
        prefix = lang.short[:2].lower()
        assert prefix == own if own else prefix not in all_alpha2, "short name of " + key


def build():
    check_tables()
    names = Names()
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<Settings ver="%d">' % CATALOGUE_VERSION]
    lines += locale_section() + translation_section(names) + ocr_section(names)
    lines.append("</Settings>")
    return "\n".join(lines) + "\n", names.untranslated


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-o", "--output", help="file to write (default: stdout)")
    args = parser.parse_args()
    text, untranslated = build()
    if args.output:
        with open(args.output, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    kept = {}
    for folder, name in untranslated:
        kept.setdefault(folder, set()).add(name)
    sys.stderr.write("%d names kept in English (neither iso-codes nor CLDR translates them)\n"
                     % len(untranslated))
    for folder in sorted(kept):
        sys.stderr.write("  %s: %s\n" % (folder, ", ".join(sorted(kept[folder]))))


if __name__ == "__main__":
    main()
