<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AlertCaption</name>
    <message>
        <location filename="../controls/AlertCaption.h" line="+15"/>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <location filename="../settings/CfgFile.cpp" line="+167"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder cannot be created.</source>
        <translation>Nie można utworzyć folderu.</translation>
    </message>
</context>
<context>
    <name>DownloadArgs</name>
    <message>
        <location filename="../engine/EngineArgs.cpp" line="+30"/>
        <source>MP3 Highest available (Recommended)</source>
        <translation>MP3 Najwyższa dostępna (zalecane)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>MP3 320 (Best Quality)</source>
        <translation>MP3 320 (najlepsza jakość)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>MP3  320 (Force Best Quality) </source>
        <translation>MP3  320 (wymuś najlepszą jakość) </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MP3  192 (Force High Quality) </source>
        <translation>MP3  192 (wymuś wysoką jakość) </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 192 (High Quality)</source>
        <translation>MP3 192 (wysoka jakość)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  128 (Force Mid Quality)</source>
        <translation>MP3  128 (wymuś średnią jakość)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 128 (Mid Quality)</source>
        <translation>MP3 128 (średnia jakość)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  96   (Force Low Quality)</source>
        <translation>MP3  96   (wymuś niską jakość)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 96 (Low Quality)</source>
        <translation>MP3 96 (niska jakość)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WAV Uncompressed</source>
        <translation>WAV bez kompresji</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WAV (Uncompressed)</source>
        <translation>WAV (bez kompresji)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MAX</source>
        <extracomment>The highest picture the video has.</extracomment>
        <translation>MAKS.</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>The download folder &quot;%1&quot; contains &quot;$&quot;, which the download engine would read as the start of a variable name and save somewhere else. Please choose a download folder without &quot;$&quot;.</source>
        <translation>Folder pobierania „%1” zawiera „$”, który silnik pobierania odczytałby jako początek nazwy zmiennej, przez co zapisałby pliki gdzie indziej. Wybierz folder pobierania bez „$”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The download folder &quot;%1&quot; begins with &quot;~&quot;, which the download engine would replace with your home folder. Please choose a download folder that does not begin with &quot;~&quot;.</source>
        <translation>Folder pobierania „%1” zaczyna się od „~”, który silnik pobierania zastąpiłby Twoim folderem domowym. Wybierz folder pobierania, który nie zaczyna się od „~”.</translation>
    </message>
</context>
<context>
    <name>DownloadListModel</name>
    <message>
        <location filename="../frontend/DownloadListModel.cpp" line="+86"/>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VIDEO</source>
        <translation>WIDEO</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>Długość</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normalize</source>
        <translation>Normaliz.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover</source>
        <translation>Okładka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>DownloadOptionsPage</name>
    <message>
        <location filename="../settings/DownloadOptionsPage.cpp" line="+17"/>
        <source>Tick at least one kind of section for SponsorBlock to mark or remove, or turn it off.</source>
        <translation>Zaznacz co najmniej jeden rodzaj fragmentów, które SponsorBlock ma oznaczać lub usuwać, albo wyłącz tę funkcję.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;Subtitles</source>
        <translation>Napi&amp;sy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <comment>no subtitles</comment>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download beside the video</source>
        <translation>Pobierz obok filmu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed in the video</source>
        <translation>Osadź w filmie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>For video downloads</source>
        <translation>Przy pobieraniu wideo</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Lan&amp;guages</source>
        <translation>&amp;Języki</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>for example en,de</source>
        <extracomment>The codes are the engine&apos;s and stay as they are.</extracomment>
        <translation>na przykład en,de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle languages</source>
        <translation>Języki napisów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;uto-generated subtitles count</source>
        <translation>Uwzględniaj &amp;automatyczne napisy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SponsorBloc&amp;k</source>
        <translation>SponsorBloc&amp;k</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Off</source>
        <comment>SponsorBlock</comment>
        <extracomment>What becomes of the marked sections: nothing, marked as chapters, or cut out.</extracomment>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark as chapters</source>
        <translation>Oznacz jako rozdziały</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <comment>SponsorBlock</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What becomes of the sections the SponsorBlock users marked, of the kinds ticked below</source>
        <translation>Co dzieje się z fragmentami oznaczonymi przez użytkowników SponsorBlock, należącymi do rodzajów zaznaczonych poniżej</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Just the music: remove the non-music sections</source>
        <translation>&amp;Tylko muzyka: usuń fragmenty bez muzyki</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chooses Remove with the non-music sections: a clean song from a music video</source>
        <translation>Wybiera „Usuń” dla fragmentów bez muzyki: czysty utwór z teledysku</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chapters</source>
        <translation>Rozdziały</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed c&amp;hapters</source>
        <translation>Osadź &amp;rozdziały</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sp&amp;lit into one file per chapter</source>
        <translation>&amp;Podziel na pliki, po jednym na rozdział</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spee&amp;d limit</source>
        <translation>&amp;Limit prędkości</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none; for example 2M for 2 megabytes a second</source>
        <extracomment>&quot;2M&quot; is what the engine reads and stays as it is.</extracomment>
        <translation>brak; na przykład 2M dla 2 megabajtów na sekundę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed limit</source>
        <translation>Limit prędkości</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prox&amp;y</source>
        <translation>Pro&amp;xy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none; for example socks5://127.0.0.1:9050</source>
        <translation>brak; na przykład socks5://127.0.0.1:9050</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every run of the video engine, searches included</source>
        <translation>Dla każdego uruchomienia silnika wideo, również przy wyszukiwaniu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download archive</source>
        <translation>Archiwum pobranych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remember what was downloaded and skip it ne&amp;xt time</source>
        <translation>&amp;Zapamiętuj pobrane i pomijaj je następnym razem</translation>
    </message>
    <message>
        <location filename="../settings/DownloadSettings.cpp" line="+58"/>
        <source>Spo&amp;nsor</source>
        <translation>Spo&amp;nsor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Self-pro&amp;motion</source>
        <translation>Autopro&amp;mocja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interaction &amp;reminder</source>
        <translation>Przypomnienie o &amp;interakcji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Intro</source>
        <translation>&amp;Wstęp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ou&amp;tro</source>
        <translation>Zakończ&amp;enie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;view</source>
        <translation>Po&amp;dgląd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-music s&amp;ection of a music video</source>
        <translation>&amp;Fragment bez muzyki w teledysku</translation>
    </message>
</context>
<context>
    <name>DownloadsPanel</name>
    <message>
        <location filename="../frontend/DownloadsPanel.cpp" line="+74"/>
        <source>Cancel Download</source>
        <translation>Anuluj pobieranie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Item</source>
        <translation>Usuń pozycję</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in Folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry failed</source>
        <translation>Ponów nieudane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download again</source>
        <translation>Pobierz ponownie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Why did it fail?</source>
        <translation>Dlaczego się nie udało?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Downloads</source>
        <translation>Pobierania</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Downloaded</source>
        <translation>Wyczyść pobrane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>Trwa pobieranie. Poczekaj, aż się zakończy.</translation>
    </message>
</context>
<context>
    <name>EngineErrorText</name>
    <message>
        <location filename="../engine/EngineErrorText.cpp" line="+31"/>
        <source>The site wants a sign-in to show it is not a bot.</source>
        <translation>Witryna wymaga zalogowania, aby potwierdzić, że nie jesteś botem.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site, then try again.</source>
        <translation>Wybierz ciasteczka przeglądarki, w której zalogowano się do witryny, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is age-restricted: the site wants a signed-in adult.</source>
        <translation>Film ma ograniczenie wiekowe: witryna wymaga zalogowanej osoby pełnoletniej.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site with an adult account, then try again.</source>
        <translation>Wybierz ciasteczka przeglądarki, w której zalogowano się do witryny na konto osoby pełnoletniej, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is for the channel&apos;s members only.</source>
        <translation>Film jest dostępny tylko dla członków kanału.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in with a member&apos;s account, then try again.</source>
        <translation>Wybierz ciasteczka przeglądarki, w której zalogowano się na konto członka kanału, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The browser&apos;s cookies could not be read.</source>
        <translation>Nie udało się odczytać ciasteczek przeglądarki.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close that browser and try again, or choose another browser or a cookies.txt file.</source>
        <translation>Zamknij tę przeglądarkę i spróbuj ponownie albo wybierz inną przeglądarkę lub plik cookies.txt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site limits requests from this address for now.</source>
        <translation>Witryna tymczasowo ogranicza żądania z tego adresu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait a few minutes: the queue waits and tries the row once more by itself. If the site still refuses, wait up to an hour, and set a pause between downloads in the settings.</source>
        <translation>Odczekaj kilka minut: kolejka poczeka i sama jeszcze raz spróbuje pobrać tę pozycję. Jeśli witryna nadal odmawia, odczekaj do godziny i ustaw w ustawieniach przerwę między pobraniami.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine has no JavaScript runtime for this site.</source>
        <translation>Silnik wideo nie ma środowiska uruchomieniowego JavaScript potrzebnego dla tej witryny.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the engine kit: it brings a current engine with the runtime it needs.</source>
        <translation>Pobierz pakiet silnika: zawiera aktualny silnik wraz z potrzebnym środowiskiem uruchomieniowym.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not solve the site&apos;s player challenge.</source>
        <translation>Silnik wideo nie rozwiązał zabezpieczenia odtwarzacza witryny.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine with its runtime solves it.</source>
        <translation>Pobierz lub zaktualizuj pakiet silnika: aktualny silnik z własnym środowiskiem uruchomieniowym sobie z tym poradzi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the video&apos;s data (HTTP error 403).</source>
        <translation>Witryna odmówiła wydania danych filmu (błąd HTTP 403).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: the site refuses engines that are out of date.</source>
        <translation>Pobierz lub zaktualizuj pakiet silnika: witryna odrzuca nieaktualne silniki.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not read the site&apos;s page.</source>
        <translation>Silnik wideo nie mógł odczytać strony witryny.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine reads the site as it is today.</source>
        <translation>Pobierz lub zaktualizuj pakiet silnika: aktualny silnik odczytuje witrynę w jej obecnej postaci.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen quality is not available for this video.</source>
        <translation>Wybrana jakość nie jest dostępna dla tego filmu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another quality (or &quot;Best&quot;) and add the video again.</source>
        <translation>Wybierz inną jakość (lub najwyższą) i dodaj film ponownie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is private.</source>
        <translation>Film jest prywatny.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the people its owner chose can watch it.</source>
        <translation>Mogą go oglądać tylko osoby wybrane przez właściciela.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The live event has not begun yet.</source>
        <translation>Transmisja na żywo jeszcze się nie rozpoczęła.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again once it has begun.</source>
        <translation>Spróbuj ponownie, gdy się rozpocznie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video is not available in your country.</source>
        <translation>Film nie jest dostępny w Twoim kraju.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it where you are.</source>
        <translation>Witryna nie udostępnia go w Twojej lokalizacji.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video has been removed from the site.</source>
        <translation>Film został usunięty z witryny.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The converter ffmpeg is missing.</source>
        <translation>Brakuje konwertera ffmpeg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install ffmpeg (Debian: the package &quot;ffmpeg&quot;), then try again.</source>
        <translation>Zainstaluj ffmpeg (Debian: pakiet „ffmpeg”), a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk of the download folder is full.</source>
        <translation>Dysk folderu pobierania jest pełny.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make room on it or choose another download folder.</source>
        <translation>Zwolnij na nim miejsce lub wybierz inny folder pobierania.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page was not found (HTTP error 404).</source>
        <translation>Nie znaleziono strony (błąd HTTP 404).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused access (HTTP error 403).</source>
        <translation>Witryna odmówiła dostępu (błąd HTTP 403).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site answered with HTTP error %1.</source>
        <translation>Witryna odpowiedziała błędem HTTP %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine does not know this address.</source>
        <translation>Silnik wideo nie zna tego adresu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a web address the engine can open.</source>
        <translation>To nie jest adres internetowy, który silnik potrafi otworzyć.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site could not be found: check the address or the network.</source>
        <translation>Nie znaleziono witryny: sprawdź adres lub połączenie sieciowe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the connection.</source>
        <translation>Witryna odrzuciła połączenie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site did not answer in time.</source>
        <translation>Witryna nie odpowiedziała na czas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is not available.</source>
        <translation>Film jest niedostępny.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it any more, or not to everyone.</source>
        <translation>Witryna już go nie udostępnia albo nie udostępnia go wszystkim.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The engine&apos;s newest version could not be looked up.</source>
        <translation>Nie udało się sprawdzić najnowszej wersji silnika.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Choose Browser Cookies...</source>
        <translation>Wybierz ciasteczka przeglądarki...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the Engine Kit</source>
        <translation>Pobierz pakiet silnika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Another Quality</source>
        <translation>Wybierz inną jakość</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2</source>
        <extracomment>A failure told in plain words: %1 what happened, %2 what to do about it.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>EngineKitFetcher</name>
    <message>
        <location filename="../updates/EngineKitFetcher.cpp" line="+39"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No yt-dlp build fits this machine (%1, %2).</source>
        <translation>Żadna kompilacja yt-dlp nie pasuje do tego komputera (%1, %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no python3</source>
        <translation>brak python3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the platform-independent yt-dlp, run by this machine&apos;s %1</source>
        <translation>niezależny od platformy yt-dlp, uruchamiany przez %1 tego komputera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the standalone %1 (its own Python inside; this machine has no python3 %2.%3 or newer)</source>
        <translation>samodzielny %1 (z wbudowanym Pythonem; na tym komputerze brak python3 w wersji co najmniej %2.%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the standalone %1 (its own Python inside; this machine&apos;s %2 is older than %3.%4)</source>
        <translation>samodzielny %1 (z wbudowanym Pythonem; %2 tego komputera jest starszy niż %3.%4)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no JavaScript runtime (Deno publishes none for %1)</source>
        <translation>brak środowiska uruchomieniowego JavaScript (Deno nie publikuje żadnego dla %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (Deno, the JavaScript runtime the site&apos;s pages need)</source>
        <translation>„%1” (Deno, środowisko uruchomieniowe JavaScript potrzebne stronom witryny)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2</source>
        <extracomment>Two things to fetch: %1 the engine, %2 the JavaScript runtime.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, into %2</source>
        <extracomment>%1: what is fetched, %2: the folder it goes into.</extracomment>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Deno is up to date</source>
        <translation>Deno jest aktualne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder %1 could not be made.</source>
        <translation>Nie udało się utworzyć folderu %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The release&apos;s SHA-256 list (%1) has no entry for %2.</source>
        <translation>Lista SHA-256 wydania (%1) nie zawiera wpisu dla %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+241"/>
        <source>No file can be written in %1.</source>
        <translation>Nie można zapisać żadnego pliku w %1.</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>%1 does not match the SHA-256 digest published with its release.</source>
        <translation>%1 nie zgadza się z sumą kontrolną SHA-256 opublikowaną wraz z wydaniem.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Downloading %1: %2 of %3</source>
        <translation>Pobieranie %1: %2 z %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading %1: %2</source>
        <translation>Pobieranie %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloading %1 from %2</source>
        <translation>Pobieranie %1 z %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+21"/>
        <source>%1 could not be written into %2: %3</source>
        <translation>Nie udało się zapisać %1 w %2: %3</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 is larger than a SHA-256 list can be.</source>
        <translation>%1 jest większy, niż może być lista SHA-256.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: no answer from %2 within %L3 s.</source>
        <translation>%1: brak odpowiedzi od %2 w ciągu %L3 s.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the server answered HTTP %2 for %3.</source>
        <translation>%1: serwer odpowiedział kodem HTTP %2 dla %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 arrived incomplete (%2 of %3 bytes).</source>
        <translation>%1 dotarł niekompletny (%2 z %3 bajtów).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 could not be made executable: %2</source>
        <translation>Nie udało się nadać %1 prawa do wykonywania: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 could not be put in place: %2</source>
        <translation>Nie udało się umieścić %1 na miejscu: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Checking the new yt-dlp</source>
        <translation>Sprawdzanie nowego yt-dlp</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The downloaded yt-dlp does not run on this machine: %1</source>
        <translation>Pobrany yt-dlp nie działa na tym komputerze: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exit code %1</source>
        <translation>kod wyjścia %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The downloaded yt-dlp does not start on this machine: %1</source>
        <translation>Pobrany yt-dlp nie uruchamia się na tym komputerze: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking %1</source>
        <translation>Rozpakowywanie %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a readable archive.</source>
        <translation>%1 nie jest czytelnym archiwum.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 holds &quot;%2&quot;, a link or a name outside its folder; it is not used.</source>
        <translation>%1 zawiera „%2”, dowiązanie lub nazwę spoza swojego folderu; nie zostanie użyte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds no &quot;deno&quot;.</source>
        <translation>%1 nie zawiera „deno”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;deno&quot; in %1 cannot be read.</source>
        <translation>Nie można odczytać „deno” w %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;deno&quot; in %1 is damaged.</source>
        <translation>„deno” w %1 jest uszkodzony.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>deno could not be written into %1: %2</source>
        <translation>Nie udało się zapisać deno w %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;deno&quot; in %1 is shorter than the archive says.</source>
        <translation>„deno” w %1 jest krótszy, niż podaje archiwum.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be written into %2.</source>
        <translation>Nie udało się zapisać %1 w %2.</translation>
    </message>
</context>
<context>
    <name>EngineLocation</name>
    <message>
        <location filename="../engine/EngineLaunch.cpp" line="+82"/>
        <source>beside the program</source>
        <extracomment>Where the engine in use is: in the program&apos;s own folder.</extracomment>
        <translation>obok programu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>engine kit</source>
        <extracomment>Where the engine in use is: the program&apos;s own engine kit.</extracomment>
        <translation>pakiet silnika</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>system (%1)</source>
        <extracomment>Where the engine in use is: %1 its file on the system.</extracomment>
        <translation>system (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <extracomment>Where the engine in use is: there is no engine.</extracomment>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>EngineOffer</name>
    <message>
        <location filename="../updates/EngineOffer.cpp" line="+67"/>
        <source>The video engine in use is yt-dlp of unknown version (%1).</source>
        <extracomment>%1: where the engine is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>Używany silnik wideo to yt-dlp w nieznanej wersji (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine in use is yt-dlp %1 (%2).</source>
        <extracomment>%1: the engine&apos;s version, %2: where it is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>Używany silnik wideo to yt-dlp %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No video engine (yt-dlp) was found on this machine.</source>
        <translation>Na tym komputerze nie znaleziono silnika wideo (yt-dlp).</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 It is %n days old; the site changes faster than that.</source>
        <extracomment>%1: which engine is in use; %n: its age in days.</extracomment>
        <translation>
            <numerusform>%1 Ma już %n dzień; witryna zmienia się szybciej.</numerusform>
            <numerusform>%1 Ma już %n dni; witryna zmienia się szybciej.</numerusform>
            <numerusform>%1 Ma już %n dni; witryna zmienia się szybciej.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 It cannot update itself: &quot;%2&quot;</source>
        <extracomment>%1: which engine is in use, %2: the engine&apos;s own words.</extracomment>
        <translation>%1 Nie może sam się zaktualizować: „%2”</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1

VYK Clipvane can fetch a current engine of its own and keep it up to date: %2.

Download it now?</source>
        <extracomment>%1: what was found about the engine, %2: what would be fetched, and where.</extracomment>
        <translation>%1

VYK Clipvane może pobrać własny, aktualny silnik i dbać o jego aktualność: %2.

Pobrać go teraz?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask again at start-up</source>
        <translation>Nie pytaj ponownie przy uruchamianiu</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Fetching the video engine...</source>
        <translation>Pobieranie silnika wideo...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine</source>
        <translation>Silnik wideo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Engine kit: %1</source>
        <extracomment>%1: what was fetched (&quot;yt-dlp 2025.01.01; Deno.&quot;).</extracomment>
        <translation>Pakiet silnika: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The engine kit was not fetched: %1 The engine in use stays as it was.</source>
        <translation>Nie pobrano pakietu silnika: %1 Używany silnik pozostaje bez zmian.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fetching into %1</source>
        <translation>Pobieranie do %1</translation>
    </message>
</context>
<context>
    <name>EngineProcess</name>
    <message>
        <location filename="../platform/EngineProcess.cpp" line="+124"/>
        <source>an argument holds a NUL character</source>
        <translation>argument zawiera znak NUL</translation>
    </message>
    <message numerus="yes">
        <location line="+52"/>
        <source>it did not start within %n seconds</source>
        <translation>
            <numerusform>nie uruchomił się w ciągu %n sekundy</numerusform>
            <numerusform>nie uruchomił się w ciągu %n sekund</numerusform>
            <numerusform>nie uruchomił się w ciągu %n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineUpdater</name>
    <message>
        <location filename="../app/EngineUpdater.cpp" line="+27"/>
        <source>update the video engine</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>zaktualizować silnik wideo</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <location filename="../engine/EngineWords.h" line="+78"/>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>Już w folderze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded before</source>
        <translation>Pobrane wcześniej</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The site limits requests: trying again in %1</source>
        <translation>Witryna ogranicza żądania: ponowna próba za %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking Version</source>
        <translation>Sprawdzanie wersji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine is UPDATED..</source>
        <translation>Silnik wideo jest AKTUALNY..</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Engine has been UPDATED..</source>
        <translation>Silnik wideo został ZAKTUALIZOWANY..</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty search string...</source>
        <translation>Pusty tekst wyszukiwania...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a valid URL</source>
        <translation>Nieprawidłowy adres URL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video engine printed &quot;%1&quot; as a duration, which is not a number of seconds.</source>
        <translation>Silnik wideo podał „%1” jako czas trwania, co nie jest liczbą sekund.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine was not found. It was looked for as &quot;%1&quot; and as &quot;%2&quot; on the PATH.</source>
        <translation>Nie znaleziono silnika wideo. Szukano go jako „%1” i jako „%2” w PATH.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine &quot;%1&quot; could not be started: %2</source>
        <translation>Nie udało się uruchomić silnika wideo „%1”: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file may not be run. Make it executable (chmod +x) or fetch the engine again.</source>
        <translation>pliku nie wolno uruchamiać. Nadaj mu prawo wykonywania (chmod +x) lub pobierz silnik ponownie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine &quot;%1&quot; stopped unexpectedly (signal %2).</source>
        <translation>Silnik wideo „%1” nieoczekiwanie się zatrzymał (sygnał %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine &quot;%1&quot; failed (exit code %2).</source>
        <translation>Silnik wideo „%1” zakończył się błędem (kod wyjścia %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cookies file &quot;%1&quot; could not be read: %2. Choose it again in the settings.</source>
        <translation>Nie udało się odczytać pliku ciasteczek „%1”: %2. Wybierz go ponownie w ustawieniach.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cookies file could not be copied to &quot;%1&quot;: %2</source>
        <translation>Nie udało się skopiować pliku ciasteczek do „%1”: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no private folder could be made there</source>
        <translation>nie udało się tam utworzyć prywatnego folderu</translation>
    </message>
</context>
<context>
    <name>FieldProblem</name>
    <message>
        <location filename="../controls/FieldProblem.cpp" line="+22"/>
        <source>Value refused</source>
        <translation>Odrzucona wartość</translation>
    </message>
</context>
<context>
    <name>GetEngine</name>
    <message>
        <location filename="../app/GetEngine.cpp" line="+42"/>
        <source>Fetching %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The engine kit was not fetched: %1</source>
        <translation>Nie pobrano pakietu silnika: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The engine kit in %1 is not whole.</source>
        <translation>Pakiet silnika w %1 jest niekompletny.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The engine kit in %1 is ready: yt-dlp %2</source>
        <translation>Pakiet silnika w %1 jest gotowy: yt-dlp %2</translation>
    </message>
</context>
<context>
    <name>GradientBar</name>
    <message>
        <location filename="../controls/GradientBar.cpp" line="+34"/>
        <source>%1%</source>
        <extracomment>The share done of a progress bar; put the sign where your language puts it.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>MessageReporter</name>
    <message numerus="yes">
        <location filename="../frontend/MessageReporter.cpp" line="+65"/>
        <source>%n downloads are running</source>
        <translation>
            <numerusform>Trwa %n pobieranie</numerusform>
            <numerusform>Trwają %n pobierania</numerusform>
            <numerusform>Trwa %n pobierań</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is running</source>
        <translation>Trwa pobieranie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Stop them and %2?</source>
        <translation>%1. Zatrzymać je i %2?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Stop it and %2?</source>
        <translation>%1. Zatrzymać je i %2?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and 1 more row waits after them. Stop them and %2?</source>
        <translation>%1, a za nimi czeka jeszcze 1 pozycja. Zatrzymać je i %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and 1 more row waits after it. Stop it and %2?</source>
        <translation>%1, a za nim czeka jeszcze 1 pozycja. Zatrzymać je i %2?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 and %n more rows wait after them. Stop them and %2?</source>
        <translation>
            <numerusform>%1, a za nimi czeka jeszcze %n pozycja. Zatrzymać je i %2?</numerusform>
            <numerusform>%1, a za nimi czekają jeszcze %n pozycje. Zatrzymać je i %2?</numerusform>
            <numerusform>%1, a za nimi czeka jeszcze %n pozycji. Zatrzymać je i %2?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %n more rows wait after it. Stop it and %2?</source>
        <translation>
            <numerusform>%1, a za nim czeka jeszcze %n pozycja. Zatrzymać je i %2?</numerusform>
            <numerusform>%1, a za nim czekają jeszcze %n pozycje. Zatrzymać je i %2?</numerusform>
            <numerusform>%1, a za nim czeka jeszcze %n pozycji. Zatrzymać je i %2?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 row is not finished. Remove it with the others?</source>
        <translation>1 pozycja nie jest ukończona. Usunąć ją razem z pozostałymi?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n rows are not finished. Remove them with the others?</source>
        <translation>
            <numerusform>%n pozycja nie jest ukończona. Usunąć ją razem z pozostałymi?</numerusform>
            <numerusform>%n pozycje nie są ukończone. Usunąć je razem z pozostałymi?</numerusform>
            <numerusform>%n pozycji nie jest ukończonych. Usunąć je razem z pozostałymi?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 %2</source>
        <extracomment>What happened, then what to do about it: two sentences.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Mp3Decoder</name>
    <message>
        <location filename="../engine/Mp3Decoder.cpp" line="+97"/>
        <source>no MP3 audio found</source>
        <translation>nie znaleziono dźwięku MP3</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>the audio format changes within the file</source>
        <translation>format dźwięku zmienia się w obrębie pliku</translation>
    </message>
</context>
<context>
    <name>Mp3Encoder</name>
    <message>
        <location filename="../engine/Mp3Encoder.cpp" line="+228"/>
        <location line="+63"/>
        <source>encoder error %1</source>
        <translation>błąd kodera %1</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the encoder could not be set up</source>
        <translation>nie udało się skonfigurować kodera</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the audio ended early</source>
        <translation>dźwięk skończył się przedwcześnie</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no info frame</source>
        <translation>brak ramki informacyjnej</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>unexpected encoder output</source>
        <translation>nieoczekiwane dane wyjściowe kodera</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>cannot encode %1 Hz with %2 channels</source>
        <translation>nie można zakodować %1 Hz przy liczbie kanałów %2</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>it could not be written whole; the disk may be full</source>
        <translation>nie udało się go zapisać w całości; dysk może być pełny</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+8"/>
        <source>the joined frames do not add up</source>
        <translation>połączone ramki nie zgadzają się w sumie</translation>
    </message>
</context>
<context>
    <name>NormalizeHook</name>
    <message>
        <location filename="../engine/NormalizeHook.cpp" line="+36"/>
        <source>Not normalized: the title holds a path separator</source>
        <translation>Nie znormalizowano: tytuł zawiera separator ścieżki</translation>
    </message>
</context>
<context>
    <name>Normalizer</name>
    <message>
        <location filename="../engine/Normalizer.cpp" line="+111"/>
        <source>the file changed while it was normalised</source>
        <translation>plik zmienił się w trakcie normalizacji</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>%1 (%2)</source>
        <extracomment>%1: why the file was not normalised, %2: the detail the decoder, encoder or system gave.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>no MP3 audio found</source>
        <translation>nie znaleziono dźwięku MP3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Normalized</source>
        <translation>Znormalizowano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: file not found</source>
        <translation>Nie znormalizowano: nie znaleziono pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be read</source>
        <translation>Nie znormalizowano: nie udało się odczytać pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no MP3 audio in the file</source>
        <translation>Nie znormalizowano: brak dźwięku MP3 w pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file is silent</source>
        <translation>Nie znormalizowano: plik zawiera samą ciszę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the MP3 encoder failed</source>
        <translation>Nie znormalizowano: błąd kodera MP3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no temporary file could be made</source>
        <translation>Nie znormalizowano: nie udało się utworzyć pliku tymczasowego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the tag could not be written</source>
        <translation>Nie znormalizowano: nie udało się zapisać znacznika</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be replaced</source>
        <translation>Nie znormalizowano: nie udało się zastąpić pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: cancelled</source>
        <translation>Nie znormalizowano: anulowano</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the temporary folder &quot;%1&quot; does not exist</source>
        <translation>folder tymczasowy „%1” nie istnieje</translation>
    </message>
</context>
<context>
    <name>OptionInput</name>
    <message>
        <location filename="../engine/DownloadOptions.cpp" line="+34"/>
        <source>&quot;%1&quot; is not a speed. Write a number of bytes a second, with K, M or G for kilo-, mega- or gigabytes: &quot;2M&quot; is 2 megabytes a second.</source>
        <translation>„%1” to nie jest prędkość. Wpisz liczbę bajtów na sekundę, z K, M lub G dla kilo-, mega- lub gigabajtów: „2M” to 2 megabajty na sekundę.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Write the proxy as scheme://host:port, for example &quot;socks5://127.0.0.1:9050&quot; or &quot;http://proxy.example:3128&quot; (schemes: http, https, socks4, socks4a, socks5, socks5h).</source>
        <translation>Wpisz proxy w postaci schemat://host:port, na przykład „socks5://127.0.0.1:9050” lub „http://proxy.example:3128” (schematy: http, https, socks4, socks4a, socks5, socks5h).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a proxy address. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a proxy address.</extracomment>
        <translation>„%1” to nie jest adres proxy. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A proxy that asks for a name and password cannot be used here: the settings would keep the password as plain text. Use a proxy without a password, for example a local one that signs in for you.</source>
        <translation>Nie można tu użyć proxy, które wymaga nazwy użytkownika i hasła: ustawienia przechowywałyby hasło jako zwykły tekst. Użyj proxy bez hasła, na przykład lokalnego, które loguje się za Ciebie.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a list of languages. Write language codes separated by commas, for example &quot;en,de&quot;, &quot;en.*&quot; for every kind of English, or &quot;all&quot;.</source>
        <translation>„%1” to nie jest lista języków. Wpisz kody języków oddzielone przecinkami, na przykład „en,de”, „en.*” dla wszystkich odmian angielskiego lub „all”.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write it as h:mm:ss, m:ss or seconds, for example 1:02:30.</source>
        <translation>Wpisz czas jako h:mm:ss, m:ss lub w sekundach, na przykład 1:02:30.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to start from. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>„%1” to nie jest czas początku. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to stop at. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>„%1” to nie jest czas końca. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The part to download cannot end at the very start.</source>
        <translation>Pobierany fragment nie może kończyć się na samym początku.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The part to download must start before it ends: From %1 comes after To %2.</source>
        <extracomment>&quot;From&quot; and &quot;To&quot; are the captions of the time range&apos;s two fields.</extracomment>
        <translation>Pobierany fragment musi zaczynać się przed swoim końcem: Od %1 wypada po Do %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not the address of a SponsorBlock server. Write it as https://host, for example &quot;https://sponsor.ajay.app&quot;.</source>
        <translation>„%1” to nie jest adres serwera SponsorBlock. Wpisz go w postaci https://host, na przykład „https://sponsor.ajay.app”.</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../frontend/OptionsPanel.cpp" line="+39"/>
        <source>Normalize 0 Db ( recommended ) </source>
        <translation>Normalizuj do 0 dB (zalecane) </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Select Quality:</source>
        <translation>Wybierz jakość:</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Audio quality</source>
        <translation>Jakość dźwięku</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Video quality</source>
        <translation>Jakość wideo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select Format:</source>
        <translation>Wybierz format:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video format</source>
        <translation>Format wideo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio or video</source>
        <translation>Audio lub wideo</translation>
    </message>
</context>
<context>
    <name>PanelLook</name>
    <message>
        <location filename="../frontend/PanelLook.cpp" line="+28"/>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List URL</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Downloads</source>
        <translation>Dodaj do kolejki</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Search</source>
        <translation>Wyczyść wyniki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check URL</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update the video engine now</source>
        <translation>Zaktualizuj silnik wideo teraz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update the video engine at start</source>
        <translation>Aktualizuj silnik wideo przy uruchomieniu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Gravotte, the DJ mixing program</source>
        <translation>VYK Gravotte, program do miksowania dla DJ-ów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Tamsel, the DJ training program</source>
        <translation>VYK Tamsel, program treningowy dla DJ-ów</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <location filename="../engine/QueueFile.cpp" line="+153"/>
        <source>not a download list of this program</source>
        <translation>to nie jest lista pobierania tego programu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1 is not a row</source>
        <translation>pozycja %1 nie jest prawidłową pozycją</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>row %1: &quot;%2&quot; is not a text</source>
        <translation>pozycja %1: „%2” nie jest tekstem</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1 has no known state</source>
        <translation>pozycja %1 nie ma znanego stanu</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <location filename="../frontend/QueueKeeper.cpp" line="+40"/>
        <source>The kept download list &quot;%1&quot; could not be read: %2</source>
        <translation>Nie udało się odczytać zachowanej listy pobierania „%1”: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The kept download list could not be read (%1). %2 The download list starts empty.</source>
        <translation>Nie udało się odczytać zachowanej listy pobierania (%1). %2 Lista pobierania zaczyna się pusta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was set aside as &quot;%1&quot;.</source>
        <translation>Odłożono ją jako „%1”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It could not be set aside.</source>
        <translation>Nie udało się jej odłożyć.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n row(s) of the kept download list were left out: their download commands are not ones this program makes.</source>
        <translation>
            <numerusform>Pominięto %n pozycję zachowanej listy pobierania: jej polecenie pobierania nie pochodzi z tego programu.</numerusform>
            <numerusform>Pominięto %n pozycje zachowanej listy pobierania: ich polecenia pobierania nie pochodzą z tego programu.</numerusform>
            <numerusform>Pominięto %n pozycji zachowanej listy pobierania: ich polecenia pobierania nie pochodzą z tego programu.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The download list could not be saved to &quot;%1&quot;: %2. The list in this window goes on as it is, but it comes back at the next start only once that folder can be written again.</source>
        <translation>Nie udało się zapisać listy pobierania w „%1”: %2. Lista w tym oknie pozostaje bez zmian, ale przy następnym uruchomieniu wróci dopiero wtedy, gdy do tego folderu znów będzie można zapisywać.</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <location filename="../engine/QueueProgress.cpp" line="+45"/>
        <source>Downloading %1 of %2 (%3%)</source>
        <extracomment>%1: the running row&apos;s number, %2: the rows in the queue, %3: the share done in per cent.</extracomment>
        <translation>Pobieranie %1 z %2 (%3%)</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n finished</source>
        <translation>
            <numerusform>%n ukończone</numerusform>
            <numerusform>%n ukończone</numerusform>
            <numerusform>%n ukończonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n already in the folder</source>
        <translation>
            <numerusform>%n już w folderze</numerusform>
            <numerusform>%n już w folderze</numerusform>
            <numerusform>%n już w folderze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n downloaded before</source>
        <translation>
            <numerusform>%n pobrane wcześniej</numerusform>
            <numerusform>%n pobrane wcześniej</numerusform>
            <numerusform>%n pobranych wcześniej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2</source>
        <extracomment>The queue&apos;s counts one after another: %1 the counts so far, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queue ended: %1</source>
        <extracomment>%1: what became of the rows (&quot;11 finished, 1 failed&quot;).</extracomment>
        <translation>Kolejka zakończona: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseCheck</name>
    <message>
        <location filename="../updates/ReleaseCheck.cpp" line="+78"/>
        <source>Version %1       Date: %2</source>
        <extracomment>The new release: %1 its version, %2 its date, as the release file gives them.</extracomment>
        <translation>Wersja %1       Data: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to download ? </source>
        <translation>Czy chcesz pobrać? </translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <location filename="../frontend/ResultsModel.cpp" line="+76"/>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>Długość</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <location filename="../app/RunningCopy.cpp" line="+22"/>
        <source>%1: a copy that is already running did not answer, so it was not brought back; this copy ends.</source>
        <translation>%1: już uruchomiona kopia nie odpowiedziała, więc nie została przywołana; ta kopia kończy działanie.</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <location filename="../frontend/SearchPanel.cpp" line="+51"/>
        <source>Search on YouTube:</source>
        <translation>Szukaj w YouTube:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Words to search for; Enter searches (Ctrl+F)</source>
        <translation>Słowa do wyszukania; Enter wyszukuje (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search (Enter in the search box)</source>
        <translation>Szukaj (Enter w polu wyszukiwania)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results on Search</source>
        <translation>Liczba wyników</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop search</source>
        <translation>Zatrzymaj wyszukiwanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop the search</source>
        <translation>Przerwij wyszukiwanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste Video or PlayList URL:</source>
        <translation>Wklej URL filmu lub playlisty:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video or playlist address; Enter lists it (Ctrl+L)</source>
        <translation>Adres filmu lub playlisty; Enter go wczytuje (Ctrl+L)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>List the address (Enter in the address box)</source>
        <translation>Wczytaj adres (Enter w polu adresu)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All playlist</source>
        <translation>Cała playlista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SingleVideo</source>
        <translation>Pojedynczy film</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stop listing</source>
        <translation>Zatrzymaj wczytywanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop listing the address</source>
        <translation>Przerwij wczytywanie adresu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Click on search result to preview video in web browser.</source>
        <translation>Kliknij dwukrotnie wynik wyszukiwania, aby obejrzeć film w przeglądarce.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the search list check / uncheck: Add file to downloads.</source>
        <translation>Zaznacz / odznacz pole wyboru na liście wyników: dodaje plik do pobierania.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the header check / uncheck all files int the list.</source>
        <translation>Zaznacz / odznacz pole wyboru w nagłówku: wszystkie pliki na liście.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>READY</source>
        <translation>GOTOWE</translation>
    </message>
</context>
<context>
    <name>SinglePanel</name>
    <message>
        <location filename="../frontend/SinglePanel.cpp" line="+27"/>
        <source>Video URL:</source>
        <translation>URL filmu:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check the address (Enter in the address box)</source>
        <translation>Sprawdź adres (Enter w polu adresu)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>h:mm:ss</source>
        <extracomment>Hours, minutes and seconds as typed in the box; the colons stay.</extracomment>
        <translation>h:mm:ss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only this part of the video is downloaded: h:mm:ss, m:ss or seconds. Empty: from the start, to the end.</source>
        <translation>Pobierany jest tylko ten fragment filmu: h:mm:ss, m:ss lub sekundy. Puste: od początku, do końca.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download from</source>
        <translation>Pobierz od</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download to</source>
        <translation>Pobierz do</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Download / Conversion Progress</source>
        <translation>Postęp pobierania / konwersji</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+14"/>
        <source>READY</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>check this address</source>
        <comment>Stop it and ...?</comment>
        <translation>sprawdzić ten adres</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>download this video</source>
        <comment>Stop it and ...?</comment>
        <translation>pobrać ten film</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1.</source>
        <comment>a sentence and its full stop</comment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../app/Startup.cpp" line="+62"/>
        <source>The visual style &quot;%1&quot; could not be loaded.</source>
        <translation>Nie udało się wczytać stylu wizualnego „%1”.</translation>
    </message>
</context>
<context>
    <name>StatusDelegate</name>
    <message>
        <location filename="../frontend/StatusDelegate.cpp" line="+24"/>
        <source>Finished</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extracting Audio ...</source>
        <translation>Wyodrębnianie dźwięku ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding ID3V2</source>
        <translation>Dodawanie ID3V2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding Cover</source>
        <translation>Dodawanie okładki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized</source>
        <translation>Nie znormalizowano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>Już w folderze</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Retry in %1</source>
        <translation>Ponowna próba za %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normalizing</source>
        <translation>Normalizacja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2%</source>
        <extracomment>A stage, then the share of it done in per cent (&quot;Downloading 45%&quot;).</extracomment>
        <translation>%1 %2%</translation>
    </message>
</context>
<context>
    <name>TCompanionDownloadWindow</name>
    <message>
        <location filename="../companions/CompanionWindows.cpp" line="+29"/>
        <source>Descargando Gravotte</source>
        <extracomment>The status as the installer&apos;s download starts (&quot;Downloading Gravotte&quot;).</extracomment>
        <translation>Pobieranie Gravotte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ mixing program</source>
        <translation>Program do miksowania dla DJ-ów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ mixing program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>Program do miksowania dla DJ-ów. Jeszcze nie zainstalowano go na tym komputerze. Pobierz instalator i uruchom go stąd.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Descargando VYK Tamsel</source>
        <extracomment>The status as the installer&apos;s download starts (&quot;Downloading VYK Tamsel&quot;).</extracomment>
        <translation>Pobieranie VYK Tamsel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ training program</source>
        <translation>Program treningowy dla DJ-ów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ training program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>Program treningowy dla DJ-ów. Jeszcze nie zainstalowano go na tym komputerze. Pobierz instalator i uruchom go stąd.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download %1 kb from %2 kb</source>
        <translation>Pobrano %1 kB z %2 kB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading %1 kb from %2 kb</source>
        <translation>Pobieranie: %1 kB z %2 kB</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Not installed on this computer yet.</source>
        <translation>Jeszcze nie zainstalowano go na tym komputerze.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Download the installer and start it from here.</source>
        <translation>Pobierz instalator i uruchom go stąd.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DOWNLOAD</source>
        <extracomment>The download button&apos;s caption, in capitals where the language has them.</extracomment>
        <translation>POBIERZ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installer download</source>
        <translation>Pobieranie instalatora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Error downloading URL: %1</source>
        <translation>Błąd pobierania adresu URL: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not the expected installer; it was removed.</source>
        <translation>Plik nie jest oczekiwanym instalatorem; został usunięty.</translation>
    </message>
</context>
<context>
    <name>TConfig</name>
    <message>
        <location filename="../settings/TConfig.cpp" line="+37"/>
        <source>The folder name holds a line break and cannot be used as the download folder.</source>
        <translation>Nazwa folderu zawiera znak nowego wiersza i nie może być użyta jako folder pobierania.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site may ban an account whose cookies are used. A private window&apos;s cookies are the safer choice: sign in there, save its cookies to a cookies.txt file and close the window.</source>
        <translation>Witryna może zablokować konto, którego ciasteczka są używane. Bezpieczniejszym wyborem są ciasteczka okna prywatnego: zaloguj się w nim, zapisz jego ciasteczka do pliku cookies.txt i zamknij okno.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cookies, the pause and the download options could not be saved in the settings store &quot;%1&quot;.</source>
        <translation>Nie udało się zapisać ciasteczek, przerwy i opcji pobierania w magazynie ustawień „%1”.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Config</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download Folder</source>
        <translation>Folder pobierania</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the download folder</source>
        <translation>Wybierz folder pobierania</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Watch the clipboard for video addresses</source>
        <translation>&amp;Obserwuj schowek w poszukiwaniu adresów filmów</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A video or playlist address copied in any program is offered in the address box</source>
        <translation>Adres filmu lub playlisty skopiowany w dowolnym programie jest proponowany w polu adresu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download options</source>
        <translation>Opcje pobierania</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Cookies</source>
        <translation>&amp;Ciasteczka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <comment>no cookies</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From a browser</source>
        <translation>Z przeglądarki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From a cookies.txt file</source>
        <translation>Z pliku cookies.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Ciasteczka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Browser</source>
        <translation>&amp;Przeglądarka</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Profile</source>
        <translation>Pro&amp;fil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the browser&apos;s default profile</source>
        <translation>domyślny profil przeglądarki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser profile</source>
        <translation>Profil przeglądarki</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies &amp;file</source>
        <translation>P&amp;lik ciasteczek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a cookies.txt file (Netscape format)</source>
        <translation>plik cookies.txt (format Netscape)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies file</source>
        <translation>Plik ciasteczek</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+268"/>
        <source>Choose the cookies file</source>
        <translation>Wybierz plik ciasteczek</translation>
    </message>
    <message>
        <location line="-259"/>
        <source>P&amp;ause between downloads</source>
        <translation>Pr&amp;zerwa między pobraniami</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> s</source>
        <extracomment>After a number of seconds.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <comment>no pause</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause between downloads, in seconds</source>
        <translation>Przerwa między pobraniami, w sekundach</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloads at &amp;once</source>
        <translation>&amp;Jednoczesne pobierania</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloads at once</source>
        <translation>Jednoczesne pobierania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many rows of the download list are fetched at the same time</source>
        <translation>Ile pozycji listy pobierania jest pobieranych jednocześnie</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Takes effect the next time Clipvane starts.</source>
        <translation>Zmiana zadziała przy następnym uruchomieniu Clipvane.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Pliki ciasteczek (*.txt);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../companions/TForm3.cpp" line="+31"/>
        <source>VYK Clipvane Help</source>
        <translation>Pomoc VYK Clipvane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help and documents: the quick-start guide, the user manual, and videos and news on the maker&apos;s channel.</source>
        <translation>Pomoc i dokumenty: skrócona instrukcja, podręcznik użytkownika oraz filmy i nowości na kanale twórcy.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help and documents</source>
        <translation>Pomoc i dokumenty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quick-start guide</source>
        <translation>Skrócona instrukcja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User manual</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Videos and news</source>
        <translation>Filmy i nowości</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipvane speaks your language through translations in Qt Linguist&apos;s .ts files; to improve one, open it in Qt Linguist and send it to us.</source>
        <translation>Clipvane mówi w Twoim języku dzięki tłumaczeniom w plikach .ts programu Qt Linguist; aby poprawić tłumaczenie, otwórz je w Qt Linguist i wyślij nam.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>OPEN PDF</source>
        <extracomment>Opens a PDF document.</extracomment>
        <translation>OTWÓRZ PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CHANNEL</source>
        <extracomment>Opens the maker&apos;s channel on the video site.</extracomment>
        <translation>KANAŁ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CLOSE</source>
        <extracomment>Closes the help window.</extracomment>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quick start guide</source>
        <translation>Skrócona instrukcja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maker&apos;s channel</source>
        <translation>Kanał twórcy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Nothing could open the quick-start guide: no program for PDF documents was found.

%1</source>
        <translation>Nie można otworzyć skróconej instrukcji: nie znaleziono programu do dokumentów PDF.

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The quick-start guide is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>Skrócona instrukcja nie jest zainstalowana.

Szukano „%1” w:
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the manual: no program for PDF documents was found.

%1</source>
        <translation>Nie można otworzyć podręcznika: nie znaleziono programu do dokumentów PDF.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The manual is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>Podręcznik nie jest zainstalowany.

Szukano „%1” w:
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the maker&apos;s channel: no web browser was found.

%1</source>
        <translation>Nie można otworzyć kanału twórcy: nie znaleziono przeglądarki internetowej.

%1</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <location filename="../app/TMain.cpp" line="+57"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>Trwa pobieranie. Poczekaj, aż się zakończy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file selected</source>
        <translation>Nie wybrano pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: the list is empty.</source>
        <translation>Nie ma nic do pobrania: lista jest pusta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: every row is finished.</source>
        <translation>Nie ma nic do pobrania: wszystkie pozycje są ukończone.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>V. %1</source>
        <extracomment>The video engine&apos;s version.</extracomment>
        <translation>W. %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Release %1</source>
        <translation>Wydanie %1</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Nothing could open the download folder: no file manager was found.</source>
        <translation>Nie można otworzyć folderu pobierania: nie znaleziono menedżera plików.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Video engine: %1</source>
        <translation>Silnik wideo: %1</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>close %1</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;; %1 is the program&apos;s name.</extracomment>
        <translation>zamknąć %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The link waits in the address box until the downloads end.</source>
        <translation>Link czeka w polu adresu, aż pobieranie się zakończy.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>list this link</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>wczytać ten link</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 The results shown are older.</source>
        <extracomment>%1 is the sentence that says why the listing failed.</extracomment>
        <translation>%1 Wyświetlane wyniki są starsze.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The address copied is in the address box: List URL lists it.</source>
        <translation>Skopiowany adres jest w polu adresu: przycisk „Wczytaj” go wczyta.</translation>
    </message>
    <message>
        <location filename="../app/TMainFrame.cpp" line="+213"/>
        <source>Download Folder</source>
        <translation>Folder pobierania</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Change</source>
        <extracomment>Changes the download folder.</extracomment>
        <translation>Zmień</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Download Directory</source>
        <translation>Otwórz folder pobierania</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Video Engine</source>
        <translation>Silnik wideo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Update the video engine at start</source>
        <translation>Aktualizuj silnik wideo przy uruchomieniu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto update</source>
        <translation>Autoaktualizacja</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Search and Paste URLs</source>
        <translation>Szukaj i wklej adresy URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloads (Start and Cancel)</source>
        <translation>Pobierania (start i anulowanie)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search or downloads</source>
        <translation>Wyszukiwanie lub pobierania</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Search on YouTube and Multiple Downloads</source>
        <translation>Wyszukiwanie w YouTube i pobieranie wielu plików</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Download</source>
        <translation>Pojedyncze pobieranie</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The look &quot;%1&quot; could not be loaded.</source>
        <translation>Nie udało się wczytać wyglądu „%1”.</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <location filename="../app/Tsplashform.cpp" line="+39"/>
        <source>%1 splash</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Ekran startowy %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save videos, or only their sound</source>
        <translation>Zapisuj filmy albo tylko ich dźwięk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release %1</source>
        <translation>Wydanie %1</translation>
    </message>
</context>
</TS>
