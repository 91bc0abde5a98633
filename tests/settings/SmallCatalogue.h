#pragma once

// A small catalogue as the catalogue file holds it, for the language tests:
// three interface languages (de_DE, he_IL, pt_BR); six translation
// languages (de, en, fr, it, iw, nl; iw with a second speech id); seven OCR
// languages by code (220, 227, 228, 231, 240, 357 - not translatable - and
// 11001100, an English of a code past every other).
inline const char *const SMALL_CATALOGUE = R"(<Settings ver="15">
 <LocaleTrans>
  <LocaleTr lang="de_DE"><Tr lang="de_DE" name="Deutsch"/><Tr lang="he_IL" name="Deutsch"/></LocaleTr>
  <LocaleTr lang="he_IL"><Tr lang="de_DE" name="Hebrew"/></LocaleTr>
  <LocaleTr lang="pt_BR"><Tr lang="de_DE" name="Brasileiro"/></LocaleTr>
 </LocaleTrans>
 <Languages selectedId="iw">
  <Language id="de" name="APP_ENGINE_LNG_GERMAN" shortName="De" tts="German"/>
  <Language id="en" name="APP_ENGINE_LNG_ENGLISH_US" shortName="En" tts="xx"/>
  <Language id="fr" name="APP_ENGINE_LNG_FRENCH" shortName="Fr" tts="French"/>
  <Language id="it" name="APP_ENGINE_LNG_ITALIAN" shortName="It" tts="Italian"/>
  <Language id="iw" name="APP_ENGINE_LNG_HEBREW" shortName="He" tts="Hebrew" extTtsId="he"/>
  <Language id="nl" name="APP_ENGINE_LNG_DUTCH" shortName="Nl" tts="Dutch"/>
 </Languages>
 <EngineLanguages>
  <EngineLanguage value="11001100" id="en" name="APP_ENGINE_LNG_ENGLISH_US" shortName="En" tts="xx"/>
  <EngineLanguage value="220" id="en" name="APP_ENGINE_LNG_ENGLISH_US" shortName="En" tts="xx"/>
  <EngineLanguage value="227" id="fr" name="APP_ENGINE_LNG_FRENCH" shortName="Fr" tts="French"/>
  <EngineLanguage value="228" id="de" name="APP_ENGINE_LNG_GERMAN" shortName="De" tts="German"/>
  <EngineLanguage value="231" id="it" name="APP_ENGINE_LNG_ITALIAN" shortName="It" tts="Italian"/>
  <EngineLanguage value="240" id="es" name="APP_ENGINE_LNG_SPANISH" shortName="Es" tts="Spanish"/>
  <EngineLanguage value="357" id="sg" name="APP_ENGINE_LNG_SWISS_GERMAN" shortName="Sg" tts="Swiss German" translateable="false"/>
 </EngineLanguages>
</Settings>)";
