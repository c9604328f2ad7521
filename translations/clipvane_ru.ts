<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AlertCaption</name>
    <message>
        <location filename="../controls/AlertCaption.h" line="+15"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <location filename="../settings/CfgFile.cpp" line="+167"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл «%1». %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder cannot be created.</source>
        <translation>Не удалось создать папку.</translation>
    </message>
</context>
<context>
    <name>DownloadArgs</name>
    <message>
        <location filename="../engine/EngineArgs.cpp" line="+30"/>
        <source>MP3 Highest available (Recommended)</source>
        <translation>MP3 наилучшее доступное (рекомендуется)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>MP3 320 (Best Quality)</source>
        <translation>MP3 320 (наилучшее качество)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>MP3  320 (Force Best Quality) </source>
        <translation>MP3  320 (всегда наилучшее качество) </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MP3  192 (Force High Quality) </source>
        <translation>MP3  192 (всегда высокое качество) </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 192 (High Quality)</source>
        <translation>MP3 192 (высокое качество)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  128 (Force Mid Quality)</source>
        <translation>MP3  128 (всегда среднее качество)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 128 (Mid Quality)</source>
        <translation>MP3 128 (среднее качество)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3  96   (Force Low Quality)</source>
        <translation>MP3  96   (всегда низкое качество)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MP3 96 (Low Quality)</source>
        <translation>MP3 96 (низкое качество)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WAV Uncompressed</source>
        <translation>WAV без сжатия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WAV (Uncompressed)</source>
        <translation>WAV (без сжатия)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MAX</source>
        <extracomment>The highest picture the video has.</extracomment>
        <translation>МАКС</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>The download folder &quot;%1&quot; contains &quot;$&quot;, which the download engine would read as the start of a variable name and save somewhere else. Please choose a download folder without &quot;$&quot;.</source>
        <translation>Папка загрузок «%1» содержит «$», который движок загрузки принял бы за начало имени переменной и сохранил бы файлы в другое место. Выберите папку загрузок без «$».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The download folder &quot;%1&quot; begins with &quot;~&quot;, which the download engine would replace with your home folder. Please choose a download folder that does not begin with &quot;~&quot;.</source>
        <translation>Папка загрузок «%1» начинается с «~», который движок загрузки заменил бы на вашу домашнюю папку. Выберите папку загрузок, которая не начинается с «~».</translation>
    </message>
</context>
<context>
    <name>DownloadListModel</name>
    <message>
        <location filename="../frontend/DownloadListModel.cpp" line="+86"/>
        <source>AUDIO</source>
        <translation>АУДИО</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VIDEO</source>
        <translation>ВИДЕО</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normalize</source>
        <translation>Нормализация</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover</source>
        <translation>Обложка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>DownloadOptionsPage</name>
    <message>
        <location filename="../settings/DownloadOptionsPage.cpp" line="+17"/>
        <source>Tick at least one kind of section for SponsorBlock to mark or remove, or turn it off.</source>
        <translation>Отметьте хотя бы один вид фрагментов, которые SponsorBlock должен отметить или удалить, или выключите его.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;Subtitles</source>
        <translation>&amp;Субтитры</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <comment>no subtitles</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download beside the video</source>
        <translation>Скачать рядом с видео</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed in the video</source>
        <translation>Встроить в видео</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>For video downloads</source>
        <translation>Для загрузки видео</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Lan&amp;guages</source>
        <translation>&amp;Языки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>for example en,de</source>
        <extracomment>The codes are the engine&apos;s and stay as they are.</extracomment>
        <translation>например, en,de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle languages</source>
        <translation>Языки субтитров</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;uto-generated subtitles count</source>
        <translation>Учитывать &amp;автоматические субтитры</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SponsorBloc&amp;k</source>
        <translation>Sponsor&amp;Block</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Off</source>
        <comment>SponsorBlock</comment>
        <extracomment>What becomes of the marked sections: nothing, marked as chapters, or cut out.</extracomment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark as chapters</source>
        <translation>Отметить как главы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove</source>
        <comment>SponsorBlock</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What becomes of the sections the SponsorBlock users marked, of the kinds ticked below</source>
        <translation>Что делать с фрагментами отмеченных ниже видов, размеченными пользователями SponsorBlock</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Just the music: remove the non-music sections</source>
        <translation>Только &amp;музыка: удалить фрагменты без музыки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chooses Remove with the non-music sections: a clean song from a music video</source>
        <translation>Выбирает «Удалить» для фрагментов без музыки: чистая песня из музыкального клипа</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chapters</source>
        <translation>Главы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed c&amp;hapters</source>
        <translation>Встроить &amp;главы</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sp&amp;lit into one file per chapter</source>
        <translation>&amp;Разбить на файлы по главам</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spee&amp;d limit</source>
        <translation>&amp;Ограничение скорости</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none; for example 2M for 2 megabytes a second</source>
        <extracomment>&quot;2M&quot; is what the engine reads and stays as it is.</extracomment>
        <translation>нет; например, 2M — 2 мегабайта в секунду</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed limit</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prox&amp;y</source>
        <translation>&amp;Прокси</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none; for example socks5://127.0.0.1:9050</source>
        <translation>нет; например, socks5://127.0.0.1:9050</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every run of the video engine, searches included</source>
        <translation>Для каждого запуска видеодвижка, включая поиск</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download archive</source>
        <translation>Архив загрузок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remember what was downloaded and skip it ne&amp;xt time</source>
        <translation>Запоминать скачанное и в сле&amp;дующий раз пропускать</translation>
    </message>
    <message>
        <location filename="../settings/DownloadSettings.cpp" line="+58"/>
        <source>Spo&amp;nsor</source>
        <translation>Спо&amp;нсор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Self-pro&amp;motion</source>
        <translation>Саморек&amp;лама</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interaction &amp;reminder</source>
        <translation>Напоминание о &amp;взаимодействии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Intro</source>
        <translation>&amp;Заставка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ou&amp;tro</source>
        <translation>&amp;Концовка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;view</source>
        <translation>Пр&amp;едпросмотр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-music s&amp;ection of a music video</source>
        <translation>Немузыкальная &amp;часть клипа</translation>
    </message>
</context>
<context>
    <name>DownloadsPanel</name>
    <message>
        <location filename="../frontend/DownloadsPanel.cpp" line="+74"/>
        <source>Cancel Download</source>
        <translation>Отменить загрузку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Item</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry failed</source>
        <translation>Повторить неудавшиеся</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download again</source>
        <translation>Скачать снова</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Why did it fail?</source>
        <translation>Почему не удалось?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Downloaded</source>
        <translation>Убрать скачанные</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>Идут загрузки. Дождитесь их завершения.</translation>
    </message>
</context>
<context>
    <name>EngineErrorText</name>
    <message>
        <location filename="../engine/EngineErrorText.cpp" line="+31"/>
        <source>The site wants a sign-in to show it is not a bot.</source>
        <translation>Сайт требует войти в учётную запись, чтобы убедиться, что вы не бот.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site, then try again.</source>
        <translation>Выберите куки браузера, в котором вы вошли на сайт, и повторите попытку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is age-restricted: the site wants a signed-in adult.</source>
        <translation>Видео имеет возрастное ограничение: сайт требует вход совершеннолетнего пользователя.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in to the site with an adult account, then try again.</source>
        <translation>Выберите куки браузера, в котором вы вошли на сайт под учётной записью совершеннолетнего, и повторите попытку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is for the channel&apos;s members only.</source>
        <translation>Видео доступно только спонсорам канала.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the cookies of a browser in which you are signed in with a member&apos;s account, then try again.</source>
        <translation>Выберите куки браузера, в котором вы вошли под учётной записью спонсора канала, и повторите попытку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The browser&apos;s cookies could not be read.</source>
        <translation>Не удалось прочитать куки браузера.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close that browser and try again, or choose another browser or a cookies.txt file.</source>
        <translation>Закройте этот браузер и повторите попытку или выберите другой браузер либо файл cookies.txt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site limits requests from this address for now.</source>
        <translation>Сайт временно ограничивает запросы с этого адреса.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait a few minutes: the queue waits and tries the row once more by itself. If the site still refuses, wait up to an hour, and set a pause between downloads in the settings.</source>
        <translation>Подождите несколько минут: очередь подождёт и сама ещё раз попробует эту строку. Если сайт по-прежнему отказывает, подождите до часа и задайте в настройках паузу между загрузками.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine has no JavaScript runtime for this site.</source>
        <translation>У видеодвижка нет среды выполнения JavaScript для этого сайта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the engine kit: it brings a current engine with the runtime it needs.</source>
        <translation>Загрузите комплект движка: он содержит актуальный движок с нужной ему средой выполнения.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not solve the site&apos;s player challenge.</source>
        <translation>Видеодвижку не удалось решить проверку плеера сайта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine with its runtime solves it.</source>
        <translation>Загрузите или обновите комплект движка: актуальный движок с его средой выполнения справится с ней.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the video&apos;s data (HTTP error 403).</source>
        <translation>Сайт отказал в выдаче данных видео (ошибка HTTP 403).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: the site refuses engines that are out of date.</source>
        <translation>Загрузите или обновите комплект движка: сайт отказывает устаревшим движкам.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine could not read the site&apos;s page.</source>
        <translation>Видеодвижку не удалось прочитать страницу сайта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch or update the engine kit: a current engine reads the site as it is today.</source>
        <translation>Загрузите или обновите комплект движка: актуальный движок читает сайт таким, какой он сегодня.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen quality is not available for this video.</source>
        <translation>Выбранное качество недоступно для этого видео.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another quality (or &quot;Best&quot;) and add the video again.</source>
        <translation>Выберите другое качество (или наилучшее) и добавьте видео снова.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is private.</source>
        <translation>Это видео с ограниченным доступом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the people its owner chose can watch it.</source>
        <translation>Смотреть его могут только те, кого выбрал владелец.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The live event has not begun yet.</source>
        <translation>Прямая трансляция ещё не началась.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again once it has begun.</source>
        <translation>Повторите попытку, когда она начнётся.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video is not available in your country.</source>
        <translation>Видео недоступно в вашей стране.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it where you are.</source>
        <translation>Сайт не показывает его в вашем регионе.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video has been removed from the site.</source>
        <translation>Видео удалено с сайта.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The converter ffmpeg is missing.</source>
        <translation>Отсутствует конвертер ffmpeg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install ffmpeg (Debian: the package &quot;ffmpeg&quot;), then try again.</source>
        <translation>Установите ffmpeg (в Debian — пакет «ffmpeg») и повторите попытку.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk of the download folder is full.</source>
        <translation>Диск папки загрузок заполнен.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make room on it or choose another download folder.</source>
        <translation>Освободите на нём место или выберите другую папку загрузок.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page was not found (HTTP error 404).</source>
        <translation>Страница не найдена (ошибка HTTP 404).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused access (HTTP error 403).</source>
        <translation>Сайт отказал в доступе (ошибка HTTP 403).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site answered with HTTP error %1.</source>
        <translation>Сайт ответил ошибкой HTTP %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video engine does not know this address.</source>
        <translation>Видеодвижок не знает этот адрес.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a web address the engine can open.</source>
        <translation>Это не веб-адрес, который может открыть движок.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site could not be found: check the address or the network.</source>
        <translation>Сайт не найден: проверьте адрес или подключение к сети.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site refused the connection.</source>
        <translation>Сайт отклонил подключение.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site did not answer in time.</source>
        <translation>Сайт не ответил вовремя.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The video is not available.</source>
        <translation>Видео недоступно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site does not show it any more, or not to everyone.</source>
        <translation>Сайт больше не показывает его или показывает не всем.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The engine&apos;s newest version could not be looked up.</source>
        <translation>Не удалось узнать новейшую версию движка.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Choose Browser Cookies...</source>
        <translation>Выбрать куки браузера...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fetch the Engine Kit</source>
        <translation>Загрузить комплект движка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Another Quality</source>
        <translation>Выбрать другое качество</translation>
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
        <translation>%1 МБ</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No yt-dlp build fits this machine (%1, %2).</source>
        <translation>Для этого компьютера нет подходящей сборки yt-dlp (%1, %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no python3</source>
        <translation>нет python3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the platform-independent yt-dlp, run by this machine&apos;s %1</source>
        <translation>платформонезависимый yt-dlp, запускаемый через %1 этого компьютера</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the standalone %1 (its own Python inside; this machine has no python3 %2.%3 or newer)</source>
        <translation>автономный %1 (со встроенным Python; python3 на этом компьютере отсутствует или старше %2.%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the standalone %1 (its own Python inside; this machine&apos;s %2 is older than %3.%4)</source>
        <translation>автономный %1 (со встроенным Python; %2 на этом компьютере старше %3.%4)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no JavaScript runtime (Deno publishes none for %1)</source>
        <translation>без среды выполнения JavaScript (Deno не выпускает её для %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; (Deno, the JavaScript runtime the site&apos;s pages need)</source>
        <translation>«%1» (Deno — среда выполнения JavaScript, нужная страницам сайта)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 and %2</source>
        <extracomment>Two things to fetch: %1 the engine, %2 the JavaScript runtime.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, into %2</source>
        <extracomment>%1: what is fetched, %2: the folder it goes into.</extracomment>
        <translation>%1 в папку %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Deno is up to date</source>
        <translation>Deno в актуальном состоянии</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder %1 could not be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The release&apos;s SHA-256 list (%1) has no entry for %2.</source>
        <translation>В списке SHA-256 выпуска (%1) нет записи для %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+241"/>
        <source>No file can be written in %1.</source>
        <translation>В %1 невозможно записать файл.</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>%1 does not match the SHA-256 digest published with its release.</source>
        <translation>%1 не совпадает с контрольной суммой SHA-256, опубликованной вместе с выпуском.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Downloading %1: %2 of %3</source>
        <translation>Загрузка %1: %2 из %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading %1: %2</source>
        <translation>Загрузка %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloading %1 from %2</source>
        <translation>Загрузка %1 с %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+21"/>
        <source>%1 could not be written into %2: %3</source>
        <translation>Не удалось записать %1 в %2: %3</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 is larger than a SHA-256 list can be.</source>
        <translation>%1 больше, чем может быть список SHA-256.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: no answer from %2 within %L3 s.</source>
        <translation>%1: нет ответа от %2 в течение %L3 с.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the server answered HTTP %2 for %3.</source>
        <translation>%1: сервер ответил HTTP %2 на %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 arrived incomplete (%2 of %3 bytes).</source>
        <translation>%1 получен не полностью (%2 из %3 байт).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 could not be made executable: %2</source>
        <translation>Не удалось сделать %1 исполняемым: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 could not be put in place: %2</source>
        <translation>Не удалось поместить %1 на место: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Checking the new yt-dlp</source>
        <translation>Проверка нового yt-dlp</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The downloaded yt-dlp does not run on this machine: %1</source>
        <translation>Загруженный yt-dlp не работает на этом компьютере: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exit code %1</source>
        <translation>код завершения %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The downloaded yt-dlp does not start on this machine: %1</source>
        <translation>Загруженный yt-dlp не запускается на этом компьютере: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking %1</source>
        <translation>Распаковка %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a readable archive.</source>
        <translation>%1 не является читаемым архивом.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 holds &quot;%2&quot;, a link or a name outside its folder; it is not used.</source>
        <translation>%1 содержит «%2» — ссылку или имя за пределами своей папки; он не используется.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds no &quot;deno&quot;.</source>
        <translation>В %1 нет «deno».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;deno&quot; in %1 cannot be read.</source>
        <translation>Не удалось прочитать «deno» в %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;deno&quot; in %1 is damaged.</source>
        <translation>«deno» в %1 повреждён.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>deno could not be written into %1: %2</source>
        <translation>Не удалось записать deno в %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;deno&quot; in %1 is shorter than the archive says.</source>
        <translation>«deno» в %1 короче, чем указано в архиве.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be written into %2.</source>
        <translation>Не удалось записать %1 в %2.</translation>
    </message>
</context>
<context>
    <name>EngineLocation</name>
    <message>
        <location filename="../engine/EngineLaunch.cpp" line="+82"/>
        <source>beside the program</source>
        <extracomment>Where the engine in use is: in the program&apos;s own folder.</extracomment>
        <translation>рядом с программой</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>engine kit</source>
        <extracomment>Where the engine in use is: the program&apos;s own engine kit.</extracomment>
        <translation>комплект движка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>system (%1)</source>
        <extracomment>Where the engine in use is: %1 its file on the system.</extracomment>
        <translation>система (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <extracomment>Where the engine in use is: there is no engine.</extracomment>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>EngineOffer</name>
    <message>
        <location filename="../updates/EngineOffer.cpp" line="+67"/>
        <source>The video engine in use is yt-dlp of unknown version (%1).</source>
        <extracomment>%1: where the engine is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>Используется видеодвижок yt-dlp неизвестной версии (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine in use is yt-dlp %1 (%2).</source>
        <extracomment>%1: the engine&apos;s version, %2: where it is (&quot;engine kit&quot;, &quot;system (/usr/bin/yt-dlp)&quot;).</extracomment>
        <translation>Используется видеодвижок yt-dlp %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No video engine (yt-dlp) was found on this machine.</source>
        <translation>Видеодвижок (yt-dlp) на этом компьютере не найден.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 It is %n days old; the site changes faster than that.</source>
        <extracomment>%1: which engine is in use; %n: its age in days.</extracomment>
        <translation>
            <numerusform>%1 Эта версия вышла %n день назад, а сайт меняется быстрее.</numerusform>
            <numerusform>%1 Эта версия вышла %n дня назад, а сайт меняется быстрее.</numerusform>
            <numerusform>%1 Эта версия вышла %n дней назад, а сайт меняется быстрее.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 It cannot update itself: &quot;%2&quot;</source>
        <extracomment>%1: which engine is in use, %2: the engine&apos;s own words.</extracomment>
        <translation>%1 Он не может обновиться сам: «%2»</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1

VYK Clipvane can fetch a current engine of its own and keep it up to date: %2.

Download it now?</source>
        <extracomment>%1: what was found about the engine, %2: what would be fetched, and where.</extracomment>
        <translation>%1

VYK Clipvane может загрузить собственный актуальный движок и поддерживать его в актуальном состоянии: %2.

Загрузить его сейчас?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask again at start-up</source>
        <translation>Больше не спрашивать при запуске</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Fetching the video engine...</source>
        <translation>Загрузка видеодвижка...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine</source>
        <translation>Видеодвижок</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Engine kit: %1</source>
        <extracomment>%1: what was fetched (&quot;yt-dlp 2025.01.01; Deno.&quot;).</extracomment>
        <translation>Комплект движка: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The engine kit was not fetched: %1 The engine in use stays as it was.</source>
        <translation>Комплект движка не загружен: %1 Используемый движок остаётся прежним.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fetching into %1</source>
        <translation>Загрузка в %1</translation>
    </message>
</context>
<context>
    <name>EngineProcess</name>
    <message>
        <location filename="../platform/EngineProcess.cpp" line="+124"/>
        <source>an argument holds a NUL character</source>
        <translation>аргумент содержит символ NUL</translation>
    </message>
    <message numerus="yes">
        <location line="+52"/>
        <source>it did not start within %n seconds</source>
        <translation>
            <numerusform>он не запустился за %n секунду</numerusform>
            <numerusform>он не запустился за %n секунды</numerusform>
            <numerusform>он не запустился за %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineUpdater</name>
    <message>
        <location filename="../app/EngineUpdater.cpp" line="+27"/>
        <source>update the video engine</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>обновить видеодвижок</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <location filename="../engine/EngineWords.h" line="+78"/>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>Уже в папке</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded before</source>
        <translation>Скачано ранее</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The site limits requests: trying again in %1</source>
        <translation>Сайт ограничивает запросы: новая попытка через %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking Version</source>
        <translation>Проверка версии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Engine is UPDATED..</source>
        <translation>Видеодвижок АКТУАЛЕН..</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Engine has been UPDATED..</source>
        <translation>Видеодвижок был ОБНОВЛЁН..</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty search string...</source>
        <translation>Пустая строка поиска...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a valid URL</source>
        <translation>Недопустимый URL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The video engine printed &quot;%1&quot; as a duration, which is not a number of seconds.</source>
        <translation>Видеодвижок выдал «%1» в качестве длительности, а это не число секунд.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine was not found. It was looked for as &quot;%1&quot; and as &quot;%2&quot; on the PATH.</source>
        <translation>Видеодвижок не найден. Он искался как «%1» и как «%2» в PATH.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The video engine &quot;%1&quot; could not be started: %2</source>
        <translation>Не удалось запустить видеодвижок «%1»: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file may not be run. Make it executable (chmod +x) or fetch the engine again.</source>
        <translation>этот файл нельзя запускать. Сделайте его исполняемым (chmod +x) или загрузите движок снова.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The video engine &quot;%1&quot; stopped unexpectedly (signal %2).</source>
        <translation>Видеодвижок «%1» неожиданно остановился (сигнал %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The video engine &quot;%1&quot; failed (exit code %2).</source>
        <translation>Видеодвижок «%1» завершился с ошибкой (код завершения %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cookies file &quot;%1&quot; could not be read: %2. Choose it again in the settings.</source>
        <translation>Не удалось прочитать файл куки «%1»: %2. Выберите его снова в настройках.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cookies file could not be copied to &quot;%1&quot;: %2</source>
        <translation>Не удалось скопировать файл куки в «%1»: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no private folder could be made there</source>
        <translation>там не удалось создать личную папку</translation>
    </message>
</context>
<context>
    <name>FieldProblem</name>
    <message>
        <location filename="../controls/FieldProblem.cpp" line="+22"/>
        <source>Value refused</source>
        <translation>Значение отклонено</translation>
    </message>
</context>
<context>
    <name>GetEngine</name>
    <message>
        <location filename="../app/GetEngine.cpp" line="+42"/>
        <source>Fetching %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The engine kit was not fetched: %1</source>
        <translation>Комплект движка не загружен: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The engine kit in %1 is not whole.</source>
        <translation>Комплект движка в %1 неполный.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The engine kit in %1 is ready: yt-dlp %2</source>
        <translation>Комплект движка в %1 готов: yt-dlp %2</translation>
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
            <numerusform>Идёт %n загрузка</numerusform>
            <numerusform>Идут %n загрузки</numerusform>
            <numerusform>Идут %n загрузок</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A download is running</source>
        <translation>Идёт загрузка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Stop them and %2?</source>
        <translation>%1. Остановить их и %2?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Stop it and %2?</source>
        <translation>%1. Остановить её и %2?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and 1 more row waits after them. Stop them and %2?</source>
        <translation>%1, и после них ждёт ещё 1 строка. Остановить их и %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and 1 more row waits after it. Stop it and %2?</source>
        <translation>%1, и после неё ждёт ещё 1 строка. Остановить её и %2?</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 and %n more rows wait after them. Stop them and %2?</source>
        <translation>
            <numerusform>%1, и после них ждёт ещё %n строка. Остановить их и %2?</numerusform>
            <numerusform>%1, и после них ждут ещё %n строки. Остановить их и %2?</numerusform>
            <numerusform>%1, и после них ждут ещё %n строк. Остановить их и %2?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 and %n more rows wait after it. Stop it and %2?</source>
        <translation>
            <numerusform>%1, и после неё ждёт ещё %n строка. Остановить её и %2?</numerusform>
            <numerusform>%1, и после неё ждут ещё %n строки. Остановить её и %2?</numerusform>
            <numerusform>%1, и после неё ждут ещё %n строк. Остановить её и %2?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 row is not finished. Remove it with the others?</source>
        <translation>1 строка не завершена. Удалить её вместе с остальными?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n rows are not finished. Remove them with the others?</source>
        <translation>
            <numerusform>%n строка не завершена. Удалить её вместе с остальными?</numerusform>
            <numerusform>%n строки не завершены. Удалить их вместе с остальными?</numerusform>
            <numerusform>%n строк не завершены. Удалить их вместе с остальными?</numerusform>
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
        <translation>аудио MP3 не найдено</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>the audio format changes within the file</source>
        <translation>формат звука меняется внутри файла</translation>
    </message>
</context>
<context>
    <name>Mp3Encoder</name>
    <message>
        <location filename="../engine/Mp3Encoder.cpp" line="+228"/>
        <location line="+63"/>
        <source>encoder error %1</source>
        <translation>ошибка кодировщика %1</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the encoder could not be set up</source>
        <translation>не удалось настроить кодировщик</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the audio ended early</source>
        <translation>звук закончился раньше времени</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no info frame</source>
        <translation>нет информационного кадра</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>unexpected encoder output</source>
        <translation>неожиданный вывод кодировщика</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>cannot encode %1 Hz with %2 channels</source>
        <translation>невозможно закодировать %1 Гц, число каналов: %2</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>it could not be written whole; the disk may be full</source>
        <translation>его не удалось записать целиком; возможно, диск заполнен</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+8"/>
        <source>the joined frames do not add up</source>
        <translation>объединённые кадры не сходятся</translation>
    </message>
</context>
<context>
    <name>NormalizeHook</name>
    <message>
        <location filename="../engine/NormalizeHook.cpp" line="+36"/>
        <source>Not normalized: the title holds a path separator</source>
        <translation>Не нормализовано: название содержит разделитель пути</translation>
    </message>
</context>
<context>
    <name>Normalizer</name>
    <message>
        <location filename="../engine/Normalizer.cpp" line="+111"/>
        <source>the file changed while it was normalised</source>
        <translation>файл изменился во время нормализации</translation>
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
        <translation>аудио MP3 не найдено</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Normalized</source>
        <translation>Нормализовано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: file not found</source>
        <translation>Не нормализовано: файл не найден</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be read</source>
        <translation>Не нормализовано: не удалось прочитать файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no MP3 audio in the file</source>
        <translation>Не нормализовано: в файле нет аудио MP3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file is silent</source>
        <translation>Не нормализовано: файл беззвучный</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the MP3 encoder failed</source>
        <translation>Не нормализовано: сбой кодировщика MP3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: no temporary file could be made</source>
        <translation>Не нормализовано: не удалось создать временный файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the tag could not be written</source>
        <translation>Не нормализовано: не удалось записать тег</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: the file could not be replaced</source>
        <translation>Не нормализовано: не удалось заменить файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized: cancelled</source>
        <translation>Не нормализовано: отменено</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the temporary folder &quot;%1&quot; does not exist</source>
        <translation>временная папка «%1» не существует</translation>
    </message>
</context>
<context>
    <name>OptionInput</name>
    <message>
        <location filename="../engine/DownloadOptions.cpp" line="+34"/>
        <source>&quot;%1&quot; is not a speed. Write a number of bytes a second, with K, M or G for kilo-, mega- or gigabytes: &quot;2M&quot; is 2 megabytes a second.</source>
        <translation>«%1» — не скорость. Укажите число байт в секунду, с K, M или G для кило-, мега- или гигабайт: «2M» — 2 мегабайта в секунду.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Write the proxy as scheme://host:port, for example &quot;socks5://127.0.0.1:9050&quot; or &quot;http://proxy.example:3128&quot; (schemes: http, https, socks4, socks4a, socks5, socks5h).</source>
        <translation>Укажите прокси в виде схема://хост:порт, например «socks5://127.0.0.1:9050» или «http://proxy.example:3128» (схемы: http, https, socks4, socks4a, socks5, socks5h).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a proxy address. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a proxy address.</extracomment>
        <translation>«%1» — не адрес прокси. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A proxy that asks for a name and password cannot be used here: the settings would keep the password as plain text. Use a proxy without a password, for example a local one that signs in for you.</source>
        <translation>Прокси, требующий имя и пароль, здесь использовать нельзя: настройки хранили бы пароль открытым текстом. Используйте прокси без пароля, например локальный, который сам выполняет вход.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a list of languages. Write language codes separated by commas, for example &quot;en,de&quot;, &quot;en.*&quot; for every kind of English, or &quot;all&quot;.</source>
        <translation>«%1» — не список языков. Укажите коды языков через запятую, например «en,de», «en.*» для всех вариантов английского или «all».</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write it as h:mm:ss, m:ss or seconds, for example 1:02:30.</source>
        <translation>Укажите время в виде ч:мм:сс, м:сс или в секундах, например 1:02:30.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to start from. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>«%1» — не время начала. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time to stop at. %2</source>
        <extracomment>%1: what the user typed, %2: how to write a time.</extracomment>
        <translation>«%1» — не время окончания. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The part to download cannot end at the very start.</source>
        <translation>Фрагмент для загрузки не может заканчиваться в самом начале.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The part to download must start before it ends: From %1 comes after To %2.</source>
        <extracomment>&quot;From&quot; and &quot;To&quot; are the captions of the time range&apos;s two fields.</extracomment>
        <translation>Фрагмент для загрузки должен начинаться раньше, чем заканчивается: «С» %1 позже, чем «По» %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not the address of a SponsorBlock server. Write it as https://host, for example &quot;https://sponsor.ajay.app&quot;.</source>
        <translation>«%1» — не адрес сервера SponsorBlock. Укажите его в виде https://хост, например «https://sponsor.ajay.app».</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../frontend/OptionsPanel.cpp" line="+39"/>
        <source>Normalize 0 Db ( recommended ) </source>
        <translation>Нормализовать до 0 дБ ( рекомендуется ) </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Select Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Audio quality</source>
        <translation>Качество звука</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Video quality</source>
        <translation>Качество видео</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video format</source>
        <translation>Формат видео</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio or video</source>
        <translation>Аудио или видео</translation>
    </message>
</context>
<context>
    <name>PanelLook</name>
    <message>
        <location filename="../frontend/PanelLook.cpp" line="+28"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List URL</source>
        <translation>Список URL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Downloads</source>
        <translation>Добавить в загрузки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check URL</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update the video engine now</source>
        <translation>Обновить видеодвижок сейчас</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update the video engine at start</source>
        <translation>Обновлять видеодвижок при запуске</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Gravotte, the DJ mixing program</source>
        <translation>VYK Gravotte — программа для диджейского сведения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYK Tamsel, the DJ training program</source>
        <translation>VYK Tamsel — программа для обучения диджеев</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <location filename="../engine/QueueFile.cpp" line="+153"/>
        <source>not a download list of this program</source>
        <translation>это не список загрузок этой программы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1 is not a row</source>
        <translation>строка %1 не является строкой</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>row %1: &quot;%2&quot; is not a text</source>
        <translation>строка %1: «%2» не является текстом</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1 has no known state</source>
        <translation>у строки %1 нет известного состояния</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <location filename="../frontend/QueueKeeper.cpp" line="+40"/>
        <source>The kept download list &quot;%1&quot; could not be read: %2</source>
        <translation>Не удалось прочитать сохранённый список загрузок «%1»: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The kept download list could not be read (%1). %2 The download list starts empty.</source>
        <translation>Не удалось прочитать сохранённый список загрузок (%1). %2 Список загрузок начинается пустым.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was set aside as &quot;%1&quot;.</source>
        <translation>Он отложен как «%1».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It could not be set aside.</source>
        <translation>Его не удалось отложить.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n row(s) of the kept download list were left out: their download commands are not ones this program makes.</source>
        <translation>
            <numerusform>%n строка сохранённого списка загрузок пропущена: её команды загрузки созданы не этой программой.</numerusform>
            <numerusform>%n строки сохранённого списка загрузок пропущены: их команды загрузки созданы не этой программой.</numerusform>
            <numerusform>%n строк сохранённого списка загрузок пропущены: их команды загрузки созданы не этой программой.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The download list could not be saved to &quot;%1&quot;: %2. The list in this window goes on as it is, but it comes back at the next start only once that folder can be written again.</source>
        <translation>Не удалось сохранить список загрузок в «%1»: %2. Список в этом окне остаётся как есть, но при следующем запуске он вернётся, только если в эту папку снова можно будет записывать.</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <location filename="../engine/QueueProgress.cpp" line="+45"/>
        <source>Downloading %1 of %2 (%3%)</source>
        <extracomment>%1: the running row&apos;s number, %2: the rows in the queue, %3: the share done in per cent.</extracomment>
        <translation>Загрузка %1 из %2 (%3%)</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n finished</source>
        <translation>
            <numerusform>%n завершена</numerusform>
            <numerusform>%n завершены</numerusform>
            <numerusform>%n завершено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n already in the folder</source>
        <translation>
            <numerusform>%n уже в папке</numerusform>
            <numerusform>%n уже в папке</numerusform>
            <numerusform>%n уже в папке</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n downloaded before</source>
        <translation>
            <numerusform>%n скачана ранее</numerusform>
            <numerusform>%n скачаны ранее</numerusform>
            <numerusform>%n скачано ранее</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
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
        <translation>Очередь завершена: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseCheck</name>
    <message>
        <location filename="../updates/ReleaseCheck.cpp" line="+78"/>
        <source>Version %1       Date: %2</source>
        <extracomment>The new release: %1 its version, %2 its date, as the release file gives them.</extracomment>
        <translation>Версия %1       Дата: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to download ? </source>
        <translation>Скачать? </translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <location filename="../frontend/ResultsModel.cpp" line="+76"/>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <location filename="../app/RunningCopy.cpp" line="+22"/>
        <source>%1: a copy that is already running did not answer, so it was not brought back; this copy ends.</source>
        <translation>%1: уже запущенная копия не ответила, поэтому её окно не было показано; эта копия завершается.</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <location filename="../frontend/SearchPanel.cpp" line="+51"/>
        <source>Search on YouTube:</source>
        <translation>Поиск на YouTube:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Words to search for; Enter searches (Ctrl+F)</source>
        <translation>Слова для поиска; Enter — искать (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search (Enter in the search box)</source>
        <translation>Искать (Enter в поле поиска)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Results on Search</source>
        <translation>Результатов поиска</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop search</source>
        <translation>Остановить поиск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop the search</source>
        <translation>Остановить поиск</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste Video or PlayList URL:</source>
        <translation>URL видео или плейлиста:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video or playlist address; Enter lists it (Ctrl+L)</source>
        <translation>Адрес видео или плейлиста; Enter — получить список (Ctrl+L)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>List the address (Enter in the address box)</source>
        <translation>Получить список по адресу (Enter в поле адреса)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All playlist</source>
        <translation>Весь плейлист</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SingleVideo</source>
        <translation>Одно видео</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stop listing</source>
        <translation>Остановить получение списка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop listing the address</source>
        <translation>Остановить получение списка по адресу</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Click on search result to preview video in web browser.</source>
        <translation>Двойной щелчок по результату поиска открывает видео в браузере.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the search list check / uncheck: Add file to downloads.</source>
        <translation>Флажок в списке результатов: добавить файл в загрузки или убрать его.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click on Check Box in the header check / uncheck all files int the list.</source>
        <translation>Флажок в заголовке: отметить или снять отметку со всех файлов в списке.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>READY</source>
        <translation>ГОТОВО</translation>
    </message>
</context>
<context>
    <name>SinglePanel</name>
    <message>
        <location filename="../frontend/SinglePanel.cpp" line="+27"/>
        <source>Video URL:</source>
        <translation>URL видео:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check the address (Enter in the address box)</source>
        <translation>Проверить адрес (Enter в поле адреса)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>h:mm:ss</source>
        <extracomment>Hours, minutes and seconds as typed in the box; the colons stay.</extracomment>
        <translation>ч:мм:сс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only this part of the video is downloaded: h:mm:ss, m:ss or seconds. Empty: from the start, to the end.</source>
        <translation>Скачивается только эта часть видео: ч:мм:сс, м:сс или секунды. Пусто — с начала, до конца.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download from</source>
        <translation>Скачать с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download to</source>
        <translation>Скачать по</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Download / Conversion Progress</source>
        <translation>Ход загрузки / преобразования</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+14"/>
        <source>READY</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>check this address</source>
        <comment>Stop it and ...?</comment>
        <translation>проверить этот адрес</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>download this video</source>
        <comment>Stop it and ...?</comment>
        <translation>скачать это видео</translation>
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
        <translation>Не удалось загрузить визуальный стиль «%1».</translation>
    </message>
</context>
<context>
    <name>StatusDelegate</name>
    <message>
        <location filename="../frontend/StatusDelegate.cpp" line="+24"/>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extracting Audio ...</source>
        <translation>Извлечение аудио ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding ID3V2</source>
        <translation>Добавление ID3V2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding Cover</source>
        <translation>Добавление обложки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not normalized</source>
        <translation>Не нормализовано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already in the folder</source>
        <translation>Уже в папке</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Retry in %1</source>
        <translation>Повтор через %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normalizing</source>
        <translation>Нормализация</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloading</source>
        <translation>Загрузка</translation>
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
        <translation>Загрузка Gravotte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ mixing program</source>
        <translation>Программа для диджейского сведения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ mixing program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>Программа для диджейского сведения. На этом компьютере ещё не установлена. Скачайте установщик и запустите его отсюда.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Descargando VYK Tamsel</source>
        <extracomment>The status as the installer&apos;s download starts (&quot;Downloading VYK Tamsel&quot;).</extracomment>
        <translation>Загрузка VYK Tamsel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DJ training program</source>
        <translation>Программа для обучения диджеев</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DJ training program. Not installed on this computer yet. Download the installer and start it from here.</source>
        <translation>Программа для обучения диджеев. На этом компьютере ещё не установлена. Скачайте установщик и запустите его отсюда.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download %1 kb from %2 kb</source>
        <translation>Загружено %1 КБ из %2 КБ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading %1 kb from %2 kb</source>
        <translation>Загрузка: %1 КБ из %2 КБ</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Not installed on this computer yet.</source>
        <translation>На этом компьютере ещё не установлена.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Download the installer and start it from here.</source>
        <translation>Скачайте установщик и запустите его отсюда.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DOWNLOAD</source>
        <extracomment>The download button&apos;s caption, in capitals where the language has them.</extracomment>
        <translation>СКАЧАТЬ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installer download</source>
        <translation>Загрузка установщика</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Error downloading URL: %1</source>
        <translation>Ошибка загрузки URL: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not the expected installer; it was removed.</source>
        <translation>Файл не является ожидаемым установщиком; он удалён.</translation>
    </message>
</context>
<context>
    <name>TConfig</name>
    <message>
        <location filename="../settings/TConfig.cpp" line="+37"/>
        <source>The folder name holds a line break and cannot be used as the download folder.</source>
        <translation>Имя папки содержит перевод строки, и её нельзя использовать как папку загрузок.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site may ban an account whose cookies are used. A private window&apos;s cookies are the safer choice: sign in there, save its cookies to a cookies.txt file and close the window.</source>
        <translation>Сайт может заблокировать учётную запись, куки которой используются. Безопаснее куки приватного окна: войдите в нём, сохраните его куки в файл cookies.txt и закройте окно.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cookies, the pause and the download options could not be saved in the settings store &quot;%1&quot;.</source>
        <translation>Не удалось сохранить куки, паузу и параметры загрузки в хранилище настроек «%1».</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Config</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download Folder</source>
        <translation>Папка загрузок</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the download folder</source>
        <translation>Выберите папку загрузок</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings pages</source>
        <translation>Страницы настроек</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Watch the clipboard for video addresses</source>
        <translation>Сле&amp;дить за адресами видео в буфере обмена</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A video or playlist address copied in any program is offered in the address box</source>
        <translation>Адрес видео или плейлиста, скопированный в любой программе, предлагается в поле адреса</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download options</source>
        <translation>Параметры загрузки</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Cookies</source>
        <translation>&amp;Куки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <comment>no cookies</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From a browser</source>
        <translation>Из браузера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From a cookies.txt file</source>
        <translation>Из файла cookies.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Куки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Browser</source>
        <translation>&amp;Браузер</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Profile</source>
        <translation>&amp;Профиль</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the browser&apos;s default profile</source>
        <translation>профиль браузера по умолчанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser profile</source>
        <translation>Профиль браузера</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies &amp;file</source>
        <translation>&amp;Файл куки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a cookies.txt file (Netscape format)</source>
        <translation>файл cookies.txt (формат Netscape)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies file</source>
        <translation>Файл куки</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+268"/>
        <source>Choose the cookies file</source>
        <translation>Выберите файл куки</translation>
    </message>
    <message>
        <location line="-259"/>
        <source>P&amp;ause between downloads</source>
        <translation>Па&amp;уза между загрузками</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> s</source>
        <extracomment>After a number of seconds.</extracomment>
        <translation> с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <comment>no pause</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause between downloads, in seconds</source>
        <translation>Пауза между загрузками, в секундах</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloads at &amp;once</source>
        <translation>&amp;Одновременных загрузок</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloads at once</source>
        <translation>Одновременных загрузок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many rows of the download list are fetched at the same time</source>
        <translation>Сколько строк списка загрузок скачивается одновременно</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System default</source>
        <translation>Системный</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Takes effect the next time Clipvane starts.</source>
        <translation>Вступит в силу при следующем запуске Clipvane.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Файлы куки (*.txt);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../companions/TForm3.cpp" line="+31"/>
        <source>VYK Clipvane Help</source>
        <translation>Справка VYK Clipvane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help and documents: the quick-start guide, the user manual, and videos and news on the maker&apos;s channel.</source>
        <translation>Справка и документы: краткое руководство, руководство пользователя, а также видео и новости на канале разработчика.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help and documents</source>
        <translation>Справка и документы</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quick-start guide</source>
        <translation>Краткое руководство</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Videos and news</source>
        <translation>Видео и новости</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipvane speaks your language through translations in Qt Linguist&apos;s .ts files; to improve one, open it in Qt Linguist and send it to us.</source>
        <translation>Clipvane говорит на вашем языке благодаря переводам в файлах .ts Qt Linguist; чтобы улучшить перевод, откройте его в Qt Linguist и пришлите нам.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>OPEN PDF</source>
        <extracomment>Opens a PDF document.</extracomment>
        <translation>ОТКРЫТЬ PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CHANNEL</source>
        <extracomment>Opens the maker&apos;s channel on the video site.</extracomment>
        <translation>КАНАЛ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CLOSE</source>
        <extracomment>Closes the help window.</extracomment>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quick start guide</source>
        <translation>Краткое руководство</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maker&apos;s channel</source>
        <translation>Канал разработчика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Nothing could open the quick-start guide: no program for PDF documents was found.

%1</source>
        <translation>Не удалось открыть краткое руководство: не найдена программа для просмотра PDF.

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The quick-start guide is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>Краткое руководство не установлено.

«%1» искали в:
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the manual: no program for PDF documents was found.

%1</source>
        <translation>Не удалось открыть руководство: не найдена программа для просмотра PDF.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The manual is not installed.

&quot;%1&quot; was looked for in:
%2
%3</source>
        <translation>Руководство не установлено.

«%1» искали в:
%2
%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing could open the maker&apos;s channel: no web browser was found.

%1</source>
        <translation>Не удалось открыть канал разработчика: веб-браузер не найден.

%1</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <location filename="../app/TMain.cpp" line="+57"/>
        <source>Downloads are in progress. Please wait until they finish.</source>
        <translation>Идут загрузки. Дождитесь их завершения.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file selected</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: the list is empty.</source>
        <translation>Нечего скачивать: список пуст.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to download: every row is finished.</source>
        <translation>Нечего скачивать: все строки завершены.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>V. %1</source>
        <extracomment>The video engine&apos;s version.</extracomment>
        <translation>Вер. %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Release %1</source>
        <translation>Выпуск %1</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Nothing could open the download folder: no file manager was found.</source>
        <translation>Не удалось открыть папку загрузок: файловый менеджер не найден.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Video engine: %1</source>
        <translation>Видеодвижок: %1</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>close %1</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;; %1 is the program&apos;s name.</extracomment>
        <translation>закрыть %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The link waits in the address box until the downloads end.</source>
        <translation>Ссылка ждёт в поле адреса, пока загрузки не закончатся.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>list this link</source>
        <extracomment>Ends the question &quot;A download is running. Stop it and …?&quot;</extracomment>
        <translation>получить список по этой ссылке</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 The results shown are older.</source>
        <extracomment>%1 is the sentence that says why the listing failed.</extracomment>
        <translation>%1 Показаны более старые результаты.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The address copied is in the address box: List URL lists it.</source>
        <translation>Скопированный адрес находится в поле адреса: «Список URL» получит его список.</translation>
    </message>
    <message>
        <location filename="../app/TMainFrame.cpp" line="+213"/>
        <source>Download Folder</source>
        <translation>Папка загрузок</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Change</source>
        <extracomment>Changes the download folder.</extracomment>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Download Directory</source>
        <translation>Открыть папку загрузок</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Video Engine</source>
        <translation>Видеодвижок</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Update the video engine at start</source>
        <translation>Обновлять видеодвижок при запуске</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto update</source>
        <translation>Автообновление</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Search and Paste URLs</source>
        <translation>Поиск и вставка URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloads (Start and Cancel)</source>
        <translation>Загрузки (старт и отмена)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search or downloads</source>
        <translation>Поиск или загрузки</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Search on YouTube and Multiple Downloads</source>
        <translation>Поиск на YouTube и пакетная загрузка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Download</source>
        <translation>Одиночная загрузка</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The look &quot;%1&quot; could not be loaded.</source>
        <translation>Не удалось загрузить оформление «%1».</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <location filename="../app/Tsplashform.cpp" line="+39"/>
        <source>%1 splash</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Заставка %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save videos, or only their sound</source>
        <translation>Сохраняйте видео или только их звук</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release %1</source>
        <translation>Выпуск %1</translation>
    </message>
</context>
</TS>
